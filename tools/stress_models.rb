#!/usr/bin/env ruby
# frozen_string_literal: true

# Robustness driver for the whole stack: makes damaged variants of IFC model
# files and runs each one, in a child process of its own, through everything
# a script or the `tessra` command does with a model: open it, walk every
# entity reading every attribute (generic Attribute objects and the
# generated readers), call every geometry helper that applies, and run
# `tessra info`, `export`, `plan` and `props`.
#
# A Ruby exception is a defined outcome and only counted. A defect is: a
# crash (signal), a sanitizer report, a hang (time limit), an exception that
# escapes the command, or geometry output holding a NaN or an infinity.
# Each defect's variant is kept in the output folder with a log of how it
# was made and what the child printed.
#
#   ruby tools/stress_models.rb [options] SEED.ifc...
#   ruby tools/stress_models.rb --reduce FILE [options]   # shrink a reproducer
#
# Run it against a sanitizer build by preloading the runtimes in the
# environment; the children inherit it.

require "fileutils"
require "json"
require "optparse"
require "rbconfig"
require "strscan"
require "timeout"
require "tmpdir"

module StressModels
  ROOT = File.expand_path("..", __dir__)
  MARK = "STRESS-DEFECT"

  # ---------------------------------------------------------------------
  # A model file as header text, a list of data records and the rest.
  # Records are parsed into value trees so that the mutations can work on
  # parameters; a record that does not parse is kept as raw text.
  # Values: [:ref, n] [:str, raw] [:num, raw] [:enum, raw] [:bin, raw]
  #         [:null] [:derived] [:list, [values]] [:typed, KEYWORD, [values]]
  # Bodies: [:simple, KEYWORD, [values]] [:complex, [[KEYWORD, [values]]...]]
  #         [:raw, text]
  # ---------------------------------------------------------------------
  Record = Struct.new(:id, :body)

  class StepFile
    attr_accessor :head, :records, :tail

    WS = %r{(?:\s+|/\*.*?\*/)+}m
    STRING = /'(?:\\S\\.|''|[^'])*'/m
    NUMBER = /[+-]?(?:\d+\.?\d*(?:[eE][+-]?\d+)?|\.\d+(?:[eE][+-]?\d+)?)/
    KEYWORD = /!?[A-Za-z_][A-Za-z0-9_]*/

    def self.parse(text)
      text = text.b
      data = text.index(/^\s*DATA\s*;/) || text.index(/DATA\s*;/)
      return new(text, [], "") unless data

      start = text.index(";", data) + 1
      file = new(text[0...start], [], "")
      s = StringScanner.new(text)
      s.pos = start
      loop do
        s.skip(WS)
        break if s.eos?
        if s.check(/ENDSEC\b/)
          file.tail = s.rest
          break
        end
        unless s.scan(/#(\d+)\s*=\s*/)
          file.tail = s.rest
          break
        end
        id = s[1].to_i
        from = s.pos
        body = begin
          parse_body(s).tap do
            s.skip(WS)
            raise ArgumentError, "no ;" unless s.skip(/;/)
          end
        rescue ArgumentError
          s.pos = from
          raw = s.scan_until(/;(?=\s*(?:#\d|ENDSEC\b)|\s*\z)/) || s.rest.tap { s.terminate }
          [:raw, raw.chomp(";")]
        end
        file.records << Record.new(id, body)
      end
      file
    end

    def self.parse_body(s)
      s.skip(WS)
      if s.skip(/\(/)
        parts = []
        loop do
          s.skip(WS)
          break if s.skip(/\)/)
          kw = s.scan(KEYWORD) or raise ArgumentError, "keyword"
          parts << [kw, parse_list(s)]
        end
        [:complex, parts]
      else
        kw = s.scan(KEYWORD) or raise ArgumentError, "keyword"
        [:simple, kw, parse_list(s)]
      end
    end

    def self.parse_list(s)
      s.skip(WS)
      raise ArgumentError, "(" unless s.skip(/\(/)
      items = []
      s.skip(WS)
      return items if s.skip(/\)/)
      loop do
        items << parse_value(s)
        s.skip(WS)
        next if s.skip(/,/)
        return items if s.skip(/\)/)
        raise ArgumentError, "list"
      end
    end

    def self.parse_value(s)
      s.skip(WS)
      if s.skip(/\$/) then [:null]
      elsif s.skip(/\*/) then [:derived]
      elsif s.scan(/#(\d+)/) then [:ref, s[1].to_i]
      elsif s.scan(STRING) then [:str, s.matched]
      elsif s.scan(/"[0-9A-Fa-f]*"/) then [:bin, s.matched]
      elsif s.scan(/\.[A-Za-z_][A-Za-z0-9_]*\./) then [:enum, s.matched]
      elsif s.scan(NUMBER) then [:num, s.matched]
      elsif s.check(/\(/) then [:list, parse_list(s)]
      elsif s.scan(KEYWORD) then [:typed, s.matched, parse_list(s)]
      else raise ArgumentError, "value"
      end
    end

    def initialize(head, records, tail)
      @head = head
      @records = records
      @tail = tail
    end

    def deep_copy = Marshal.load(Marshal.dump(self))

    def schema = head[/FILE_SCHEMA\s*\(\s*\(\s*'([^']*)'/i, 1].to_s.upcase

    def to_s
      out = +"".b
      out << head << "\n"
      records.each { |r| out << "#" << r.id.to_s << "=" << self.class.body_text(r.body) << ";\n" }
      out << tail
    end

    def self.body_text(body)
      case body[0]
      when :simple then body[1] + list_text(body[2])
      when :complex then "(" + body[1].map { |kw, params| kw + list_text(params) }.join + ")"
      else body[1]
      end
    end

    def self.list_text(items) = "(" + items.map { |v| value_text(v) }.join(",") + ")"

    def self.value_text(v)
      case v[0]
      when :null then "$"
      when :derived then "*"
      when :ref then "##{v[1]}"
      when :list then list_text(v[1])
      when :typed then v[1] + list_text(v[2])
      else v[1]
      end
    end
  end

  # Every place in a parameter tree that holds a value: [array, index].
  def self.slots(items, out = [])
    items.each_with_index do |v, i|
      out << [items, i]
      case v[0]
      when :list then slots(v[1], out)
      when :typed then slots(v[2], out)
      end
    end
    out
  end

  def self.body_params(body)
    case body[0]
    when :simple then [body[2]]
    when :complex then body[1].map { |_, params| params }
    else []
    end
  end

  def self.body_slots(body) = body_params(body).flat_map { |params| slots(params) }

  # ---------------------------------------------------------------------
  # Keywords of each schema with their number of explicit parameters, from
  # the extension's class tables (own attributes plus the supertypes').
  # ---------------------------------------------------------------------
  class Keywords
    TABLES = File.join(ROOT, "ext/tessra/schema/tables")

    def initialize
      @by_schema = {}
    end

    # { "IFCWALL" => 8, ... } for a FILE_SCHEMA name, empty when unknown.
    def for_schema(schema)
      @by_schema[schema] ||= begin
        file = Dir[File.join(TABLES, "SCHEMA_*.txt")].find do |f|
          File.basename(f, ".txt").delete_prefix("SCHEMA_").casecmp?(schema)
        end
        file ? counts(file) : {}
      end
    end

    private

    def counts(file)
      rows = {}
      File.foreach(file) do |line|
        next unless line.start_with?("class ")

        name, super_name, *own = line.split.drop(1)
        rows[name] = [super_name, own.size]
      end
      total = lambda do |name, depth = 0|
        row = rows[name]
        row && depth < 64 ? row[1] + total.call(row[0], depth + 1) : 0
      end
      rows.keys.to_h { |name| [name.upcase, total.call(name)] }
    end
  end

  # ---------------------------------------------------------------------
  # Mutations. Each takes the file and a Random and returns a short
  # description, or nil when it found nothing to work on.
  # ---------------------------------------------------------------------
  class Mutator
    SCHEMAS = %w[IFC2X3 IFC2X2_FINAL IFC2X_FINAL IFC20_LONGFORM].freeze
    HUGE_NUMBERS = %w[99999999999999999999999 2147483648 -2147483649 4294967297 9223372036854775808
                      -9223372036854775809 1.E400 -1.E400 1.E-400 3.5E38 -3.5E38 1.E30 1.E20 0. -0. 1
                      -1 0].freeze
    STRINGS = ["''", "'x'", "'#12'", "'\\X2\\D800\\X0\\'", "'\\S\\'", "'#{'a' * 300}'"].freeze

    def initialize(keywords, rng)
      @keywords = keywords
      @rng = rng
    end

    WEIGHTS = {
      delete_record: 3, duplicate_record: 2, swap_records: 2,
      ref_dangling: 3, ref_self: 2, ref_cycle: 3, ref_retarget: 4,
      placement_cycle: 2, curve_self: 2,
      keyword_same_count: 3, keyword_other: 2,
      param_replace: 6, list_mutate: 5, schema_swap: 1
    }.freeze

    def mutate(file)
      steps = []
      (1 + @rng.rand(3)).times do
        name = pick_weighted
        done = send(name, file)
        steps << "#{name}: #{done}" if done
      end
      steps
    end

    private

    def pick_weighted
      total = WEIGHTS.values.sum
      x = @rng.rand(total)
      WEIGHTS.each do |name, w|
        return name if x < w

        x -= w
      end
    end

    def pick(list) = list.empty? ? nil : list[@rng.rand(list.size)]

    def parsed(file) = file.records.reject { |r| r.body[0] == :raw }

    def keyword_of(r) = r.body[0] == :simple ? r.body[1].upcase : nil

    def of_keyword(file, *kws) = file.records.select { |r| kws.include?(keyword_of(r)) }

    def max_id(file) = file.records.map(&:id).max || 0

    def ref_slots(r) = StressModels.body_slots(r.body).select { |arr, i| arr[i][0] == :ref }

    def delete_record(file)
      r = pick(file.records) or return nil
      file.records.delete(r)
      "##{r.id}"
    end

    def duplicate_record(file)
      r = pick(file.records) or return nil
      copy = Marshal.load(Marshal.dump(r))
      copy.id = max_id(file) + 1 if @rng.rand(2).zero?
      file.records.insert(@rng.rand(file.records.size + 1), copy)
      "##{r.id} as ##{copy.id}"
    end

    def swap_records(file)
      a = pick(file.records) or return nil
      b = pick(file.records)
      a.body, b.body = b.body, a.body
      "bodies of ##{a.id} and ##{b.id}"
    end

    def ref_dangling(file)
      found = random_ref(file) or return nil
      r, (arr, i) = found
      target = pick([max_id(file) + 1 + @rng.rand(100), 0, 2**31, 2**32 + 7, 99_999_999_999_999_999])
      arr[i] = [:ref, target]
      "##{r.id} now refers to ##{target}"
    end

    def ref_self(file)
      found = random_ref(file) or return nil
      r, (arr, i) = found
      arr[i] = [:ref, r.id]
      "##{r.id} refers to itself"
    end

    # Picks an edge a -> b and points a reference of b (or of a record that
    # b refers to) back at a.
    def ref_cycle(file)
      by_id = file.records.to_h { |r| [r.id, r] }
      found = random_ref(file) or return nil
      a, (arr, i) = found
      b = by_id[arr[i][1]] or return nil
      b = by_id[pick(ref_slots(b)).then { |s| s && s[0][s[1]][1] }] || b if @rng.rand(2).zero?
      slot = pick(ref_slots(b)) or return nil
      slot[0][slot[1]] = [:ref, a.id]
      "##{b.id} refers back to ##{a.id}"
    end

    # Points a reference at a record of some other type.
    def ref_retarget(file)
      found = random_ref(file) or return nil
      r, (arr, i) = found
      target = pick(file.records)
      arr[i] = [:ref, target.id]
      "##{r.id} refers to ##{target.id} (#{keyword_of(target)})"
    end

    # A local placement placed relative to itself or to one placed below it.
    def placement_cycle(file)
      placements = of_keyword(file, "IFCLOCALPLACEMENT")
      p = pick(placements) or return nil
      below = placements.select { |q| q.body[2][0] == [:ref, p.id] }
      target = pick(below + [p])
      p.body[2][0] = [:ref, target.id]
      "PlacementRelTo of ##{p.id} is ##{target.id}"
    end

    # A curve that contains or is based on itself: a composite curve
    # segment whose parent curve is the composite curve holding it, or a
    # trimmed or offset curve based on itself.
    def curve_self(file)
      segments = of_keyword(file, "IFCCOMPOSITECURVESEGMENT")
      curves = of_keyword(file, "IFCCOMPOSITECURVE", "IFC2DCOMPOSITECURVE")
      seg = pick(segments)
      if seg && seg.body[2].size >= 3
        owner = curves.find { |c| c.body[2][0][0] == :list && c.body[2][0][1].include?([:ref, seg.id]) }
        owner ||= pick(curves)
        if owner
          seg.body[2][2] = [:ref, owner.id]
          return "ParentCurve of ##{seg.id} is ##{owner.id}"
        end
      end
      based = pick(of_keyword(file, "IFCTRIMMEDCURVE", "IFCOFFSETCURVE2D", "IFCOFFSETCURVE3D")) or return nil
      based.body[2][0] = [:ref, based.id]
      "basis curve of ##{based.id} is itself"
    end

    def keyword_same_count(file)
      r = pick(parsed(file).select { |x| x.body[0] == :simple }) or return nil
      table = @keywords.for_schema(file.schema)
      same = table.select { |_, n| n == r.body[2].size }.keys
      kw = pick(same) or return nil
      old = r.body[1]
      r.body[1] = kw
      "##{r.id} #{old} -> #{kw}"
    end

    def keyword_other(file)
      r = pick(parsed(file).select { |x| x.body[0] == :simple }) or return nil
      table = @keywords.for_schema(file.schema)
      kw = pick(table.keys) || "IFCNOSUCHTYPE"
      old = r.body[1]
      r.body[1] = kw
      "##{r.id} #{old} -> #{kw}"
    end

    def param_replace(file)
      r = pick(parsed(file)) or return nil
      slot = pick(StressModels.body_slots(r.body)) or return nil
      arr, i = slot
      arr[i] = replacement(file)
      "##{r.id} parameter -> #{StepFile.value_text(arr[i])[0, 60]}"
    end

    def replacement(file)
      case @rng.rand(10)
      when 0 then [:null]
      when 1 then [:derived]
      when 2 then [:str, pick(STRINGS)]
      when 3, 4 then [:num, pick(HUGE_NUMBERS)]
      when 5 then [:enum, pick([".T.", ".F.", ".U.", ".NOSUCHVALUE."])]
      when 6 then [:list, Array.new(@rng.rand(6)) { [:num, pick(HUGE_NUMBERS)] }]
      when 7 then [:list, [[:list, [[:num, "1."], [:num, "2."]]], [:list, []]]]
      when 8 then [:typed, pick(%w[IFCLENGTHMEASURE IFCREAL IFCLABEL IFCINTEGER]), [[:num, pick(HUGE_NUMBERS)]]]
      else [:ref, pick(file.records)&.id || 1]
      end
    end

    # Changes a list: empty, shorter, longer (a fourth coordinate), nested,
    # very long, or mixed with values of other kinds.
    def list_mutate(file)
      lists = parsed(file).flat_map do |r|
        StressModels.body_slots(r.body).select { |arr, i| arr[i][0] == :list }.map { |s| [r, s] }
      end
      found = pick(lists) or return nil
      r, (arr, i) = found
      items = arr[i][1]
      how = pick(%i[empty shorter longer nested long mixed])
      case how
      when :empty then items.clear
      when :shorter then items.pop
      when :longer then items << (items.last ? Marshal.load(Marshal.dump(items.last)) : [:num, "4."])
      when :nested then arr[i] = [:list, [[:list, items]]]
      when :long then items.concat(Array.new(2000 + @rng.rand(3000)) { items.first || [:num, "1."] })
      when :mixed then items << replacement(file)
      end
      "##{r.id} list #{how}"
    end

    def schema_swap(file)
      old = file.schema
      new_schema = pick(SCHEMAS - [old])
      file.head = file.head.sub(/(FILE_SCHEMA\s*\(\s*\(\s*')[^']*/i) { "#{Regexp.last_match(1)}#{new_schema}" }
      "FILE_SCHEMA #{old} -> #{new_schema}"
    end

    def random_ref(file)
      candidates = parsed(file).flat_map { |r| ref_slots(r).map { |s| [r, s] } }
      pick(candidates)
    end
  end

  # ---------------------------------------------------------------------
  # The child: everything a script does with one model file.
  # ---------------------------------------------------------------------
  class Walk
    SCALAR_HELPERS = {
      get_trans_ary: [], get_location: [], get_transport_triplet: [],
      get_polygons: [], get_polygon_mesh: []
    }.freeze
    POINT_HELPERS = { get_actual_point: [[0, 0, 0], [1.5, -2, 3], [1, 2]], get_direction: [[1, 0, 0], [0, 1]] }.freeze
    MAX_ENTITIES = 50_000

    def initialize(path)
      @path = path
      @exceptions = Hash.new(0)
      @defects = []
      @entities = 0
      @calls = 0
      @checked = 0
    end

    def run
      require "tessra"
      install_callbacks
      design = attempt("open") { Tessra.new.open_design(@path) }
      walk_design(design) if design.is_a?(Design)
      summary
    end

    private

    # A Ruby exception is a defined outcome: counted by class and message.
    # Running out of stack or memory is not.
    def attempt(label)
      @calls += 1
      yield
    rescue SystemStackError, NoMemoryError => e
      defect("#{label}: #{e.class}: #{e.message[0, 200]}")
      nil
    rescue Exception => e # rubocop:disable Lint/RescueException
      raise if e.is_a?(SignalException) || e.is_a?(SystemExit)

      @exceptions["#{e.class}: #{e.message.lines.first.to_s.strip[0, 80]}"] += 1
      nil
    end

    def defect(text)
      @defects << text
      $stdout.puts "#{MARK} #{text}"
      $stdout.flush
    end

    # Geometry output must hold finite numbers only.
    def check_finite(label, value, depth = 0)
      case value
      when Float
        @checked += 1
        defect("non-finite #{label}: #{value}") unless value.finite?
      when Array
        return if depth > 64

        value.each { |v| check_finite(label, v, depth + 1) }
      end
    end

    def walk_design(design)
      %i[name file_author file_authorization file_originating_system file_preprocessor_version
         file_time_stamp file_implementation_level file_description file_organization schema_name
         file_directory].each { |m| attempt("design.#{m}") { design.public_send(m) } }
      %w[LENGTHUNIT PLANEANGLEUNIT AREAUNIT VOLUMEUNIT].each do |u|
        attempt("get_si_unit") { design.get_si_unit(u) }
      end
      attempt("count_entities") { design.count_entities("IfcProduct") }
      attempt("entity_type_names") { design.entity_type_names(0) }
      all = attempt("find_objects") { design.find_objects("*") } or return
      attempt("count") { all.count }
      entities = []
      attempt("each") do
        all.each do |e|
          entities << e
          break if entities.size >= MAX_ENTITIES
        end
      end
      entities.each { |e| walk_entity(design, e) }
      entities.first(200).each_with_index { |e, i| look_up(design, e, entities[(i * 7919 + 1) % entities.size]) }
      entities.each { |e| walk_geometry(e) }
      GC.start
    end

    def walk_entity(design, e)
      @entities += 1
      %i[p21_id oid guid type is_touched? name].each { |m| attempt("entity.#{m}") { e.public_send(m) } }
      attempt("design") { e.design }
      attempt("is_subclass_of?") { e.is_subclass_of?("IfcProduct") }
      id = attempt("p21_id") { e.p21_id }
      attempt("find_object_by_p21id") { design.find_object_by_p21id(id) } if id.is_a?(Integer) && id < 2**30
      attrs = attempt("attributes") { e.attributes }
      if attrs
        attempt("attributes.count") { attrs.count }
        attempt("attributes.each") { attrs.each { |a| walk_attribute(a) } }
        attempt("attributes[]") { attrs[0] }
        attempt("attributes[]") { attrs["GlobalId"] }
      end
      generated_readers(e).each { |m| attempt("reader #{m}") { touch(e.public_send(m)) } }
    end

    # The design's lookups with values taken from the file, and the
    # placement helpers handed an entity of any type.
    def look_up(design, e, other)
      gid = attempt("global_id") { e.global_id } if e.respond_to?(:global_id)
      attempt("find_object") { design.find_object(gid) } if gid.is_a?(String)
      name = attempt("name") { e.name }
      attempt("find_object_by_name") { design.find_object_by_name(name) } if name.is_a?(String)
      attempt("find_objects_by_value") { touch(design.find_objects_by_value(e.type, "Name", name, 0)) } if name
      return unless other.respond_to?(:calc_location)

      check_finite("calc_location", attempt("calc_location") { other.calc_location(e) })
      check_finite("calc_actual_point", attempt("calc_actual_point") { other.calc_actual_point(e, [1, 2, 3], 0) })
    end

    def walk_attribute(a)
      %i[name type get_value_type get_value_type_agg is_null? get_select_type].each do |m|
        attempt("attribute.#{m}") { a.public_send(m) }
      end
      n = attempt("attribute.count") { a.count }
      [0, 1, (n.is_a?(Integer) ? n : 0)].uniq.each do |i|
        attempt("get_select_type_agg") { a.get_select_type_agg(i) }
      end
      attempt("attribute.value") { touch(a.value) }
    end

    # Looks into a value the way a script would: entities answer their
    # type, collections are walked.
    def touch(value, depth = 0)
      return if depth > 8

      case value
      when Entities
        attempt("entities.count") { value.count }
        attempt("entities.get_entity") { value.get_entity(0) }
        attempt("entities.each") { value.each { |x| touch(x, depth + 1) } }
      when Entity then attempt("entity.type") { value.type }
      when Array then value.first(64).each { |x| touch(x, depth + 1) }
      end
    end

    def generated_readers(e)
      e.class.ancestors.take_while { |c| c != Entity }.select { |c| c.is_a?(Class) }
       .flat_map { |c| c.instance_methods(false) }
       .select { |m| e.method(m).arity.zero? }
    end

    def walk_geometry(e)
      SCALAR_HELPERS.each_key do |m|
        next unless e.respond_to?(m)

        check_finite("#{m} of #{label(e)}", attempt(m.to_s) { e.public_send(m) })
      end
      POINT_HELPERS.each do |m, points|
        next unless e.respond_to?(m)

        points.each { |p| check_finite("#{m} of #{label(e)}", attempt(m.to_s) { e.public_send(m, p) }) }
      end
      if e.respond_to?(:calc_location) && e.respond_to?(:object_placement)
        placement = attempt("object_placement") { e.object_placement }
        check_finite("calc_location of #{label(e)}", attempt("calc_location") { e.calc_location(placement) })
        check_finite("calc_actual_point of #{label(e)}",
                     attempt("calc_actual_point") { e.calc_actual_point(placement, [1, 1, 1], nil) })
      end
      show(e) if e.respond_to?(:show)
      attempt("each_void") { e.each_void { |o| touch(o) } } if e.respond_to?(:each_void)
      attempt("each_fill") { e.each_fill { |f| touch(f) } } if e.respond_to?(:each_fill)
    end

    def show(e)
      if e.is_a?(IfcProductHelper)
        attempt("show with block") do
          e.show do |item, context|
            next unless context && item.respond_to?(:show)

            item.show(nil, nil) { |*args| check_finite("show block of #{label(e)}", args) }
          end
        end
        attempt("show with filters") { e.show("Model", "Body", 1) { |*| nil } }
        attempt("show, draw_by_polygon_mesh") { e.show(nil, nil, label(e)) }
        Walk.draw_mode { attempt("show, draw") { e.show(nil, nil, label(e)) } }
      else
        attempt("item show with block") do
          e.show(nil, nil) { |*args| check_finite("item show block of #{label(e)}", args) }
        end
        attempt("item show") { e.show(1, 2, 3) }
        Walk.draw_mode { attempt("item show, draw") { e.show(1, 2) } }
      end
    end

    MESH_ITEMS = %w[IfcExtrudedAreaSolidHelper IfcFacetedBrepHelper IfcShellBasedSurfaceModelHelper].freeze

    class << self
      attr_accessor :current

      # The display callbacks: meshes and profile lists are checked.
      def install_callbacks(walk)
        self.current = walk
        MESH_ITEMS.each { |name| define_mesh_callback(Object.const_get(name)) }
        IfcExtrudedAreaSolidHelper.define_method(:draw) do |_a1, polygons, direction, depth, transforms, _a2, _a3|
          Walk.current.send(:check_finite, "draw of #{type}", [polygons, direction, depth, transforms])
        end
      end

      # Runs the block with extruded solids answering only "draw", the
      # callback that show falls back to.
      def draw_mode
        IfcExtrudedAreaSolidHelper.remove_method(:draw_by_polygon_mesh)
        yield
      ensure
        define_mesh_callback(IfcExtrudedAreaSolidHelper)
      end

      def define_mesh_callback(mod)
        mod.define_method(:draw_by_polygon_mesh) do |_a1, mesh, _a2, _a3|
          Walk.current.send(:check_finite, "draw_by_polygon_mesh of #{type}", mesh)
        end
      end
    end

    def install_callbacks = Walk.install_callbacks(self)

    def label(e) = "#{attempt('type') { e.type }} ##{attempt('p21_id') { e.p21_id }}"

    def summary
      $stdout.puts "entities walked: #{@entities}, calls: #{@calls}, geometry numbers checked: #{@checked}"
      @exceptions.sort_by { |_, n| -n }.first(12).each { |k, n| $stdout.puts "  #{n} x #{k}" }
      @defects.empty? ? 0 : 3
    end
  end

  # ---------------------------------------------------------------------
  # Running one file: the walk and the three commands, each in a child.
  # ---------------------------------------------------------------------
  # defects: [[what happened, signature], ...]; empty when the file passed.
  Outcome = Struct.new(:defects, :log) do
    def signatures = defects.map(&:last)
  end

  class Runner
    SANITIZER = /ERROR: (AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer)|runtime error:/

    def initialize(ext_dir:, timeout:)
      @ext_dir = ext_dir
      @timeout = timeout
    end

    # Runs the walk and, with cli, the three commands on the file at path;
    # scratch is a folder for the commands' output.
    def check(path, scratch, cli: true)
      log = +""
      defects = []
      walk = [RbConfig.ruby, "-I", @ext_dir, __FILE__, "--child", path]
      defects.concat(judge("walk", walk, log))
      return Outcome.new(defects, log) unless cli

      exe = [RbConfig.ruby, "-I", @ext_dir, File.join(ROOT, "exe/tessra")]
      obj = File.join(scratch, "out.obj")
      glb = File.join(scratch, "out.glb")
      svg = File.join(scratch, "out.svg")
      csv = File.join(scratch, "out.csv")
      [
        ["info", exe + ["info", path, "--json", "--top", "0"], nil],
        ["export obj", exe + ["export", path, "-q", "-o", obj], obj],
        ["export glb", exe + ["export", path, "-q", "-o", glb], glb],
        ["plan", exe + ["plan", path, "-q", "--all", "-o", svg], svg],
        ["props", exe + ["props", path, "-q", "-o", csv], nil]
      ].each do |step, cmd, output|
        FileUtils.rm_f(output) if output
        found = judge(step, cmd, log, command: true)
        found.concat(check_output(step, output, log)) if found.empty? && output && File.exist?(output)
        defects.concat(found)
      end
      Outcome.new(defects, log)
    end

    private

    def judge(step, cmd, log, command: false)
      out, status, timed_out = run(cmd)
      log << "== #{step}: #{cmd.drop(3).join(' ')}\n"
      log << (out.size > 40_000 ? "#{out[0, 20_000]}\n...\n#{out[-20_000..]}" : out) << "\n"
      reason =
        if timed_out then "hang"
        elsif (m = out.match(SANITIZER)) then "sanitizer #{m[1] || 'UBSan'}"
        elsif status.signaled? then "signal #{Signal.signame(status.termsig)}"
        elsif command && (m = out.match(/^\S+:\d+:in [`'][^']*': .*\(([\w:]+)\)$/)) then "escaped #{m[1]}"
        elsif command && ![0, 1].include?(status.exitstatus) then "exit #{status.exitstatus}"
        elsif !command && status.exitstatus != 0 then out.include?(MARK) ? "defect" : "exit #{status.exitstatus}"
        end
      reason ? [["#{step}: #{reason}", signature(step, reason, out)]] : []
    end

    # What tells one defect from another: the step, the kind, and the first
    # stack frame or message line that names project code.
    def signature(step, reason, out)
      where = out.lines.find { |l| l =~ /^\s+#\d+ 0x\h+ in (?!__asan|__ubsan|__sanitizer|__interceptor)/ && l.include?("/work") }
      where ||= out.lines.find { |l| l.include?(MARK) }
      where ||= out.lines.find { |l| l =~ /runtime error:|^\S+:\d+:in / }
      where = where.to_s.sub(/^\s+#\d+ 0x\h+ in /, "").sub(/ \S+:\d+(:\d+)?$/, "")
      where = where.sub(/^(\S+:\d+:in [`'][^']*'): .*/, "\\1").sub(/^(#{MARK} [^:]*?) of .*/, "\\1")
      where = where.gsub(/#\d+/, "#N").strip
      "#{step} | #{reason} | #{where[0, 160]}"
    end

    def run(cmd)
      reader, writer = IO.pipe
      pid = Process.spawn(*cmd, out: writer, err: writer, in: File::NULL, pgroup: true)
      writer.close
      out = +""
      timed_out = false
      deadline = Process.clock_gettime(Process::CLOCK_MONOTONIC) + @timeout
      loop do
        left = deadline - Process.clock_gettime(Process::CLOCK_MONOTONIC)
        if left <= 0
          timed_out = true
          break
        end
        unless IO.select([reader], nil, nil, left)
          timed_out = true
          break
        end

        chunk = reader.read_nonblock(65_536, exception: false)
        break if chunk.nil?

        out << chunk unless chunk == :wait_readable || out.size > 4_000_000
      end
      if timed_out
        Process.kill("KILL", -pid) rescue nil # rubocop:disable Style/RescueModifier
      end
      reader.close
      _, status = Process.wait2(pid)
      [out.force_encoding(Encoding::BINARY), status, timed_out]
    end

    def check_output(step, path, log)
      data = File.binread(path)
      bad =
        case File.extname(path)
        when ".obj" then data.each_line.find { |l| l.start_with?("v ", "vn ") && l =~ /nan|inf/i }
        when ".svg" then data[/.{0,40}(NaN|Infinity).{0,40}/]
        when ".glb" then glb_non_finite(data)
        end
      return [] unless bad

      log << "non-finite output in #{step}: #{bad.to_s.strip[0, 200]}\n"
      [["#{step}: non-finite output", "#{step} | non-finite output"]]
    end

    # The float accessors of a GLB (positions, normals) must be finite.
    def glb_non_finite(data)
      return "no GLB header" if data.bytesize < 28

      json_len = data[12, 4].unpack1("V")
      json = JSON.parse(data[20, json_len])
      bin_at = 20 + json_len
      return nil if json.fetch("accessors", []).empty?
      return "accessors without a binary chunk" if bin_at + 8 > data.bytesize

      bin = data[bin_at + 8, data[bin_at, 4].unpack1("V")].to_s
      json.fetch("accessors", []).each_with_index do |acc, i|
        next unless acc["componentType"] == 5126 && acc["bufferView"]

        view = json.fetch("bufferViews")[acc["bufferView"]]
        width = { "SCALAR" => 1, "VEC2" => 2, "VEC3" => 3, "VEC4" => 4 }.fetch(acc["type"], 1)
        at = view["byteOffset"].to_i + acc["byteOffset"].to_i
        bad = bin[at, acc["count"] * width * 4].to_s.unpack("e*").find { |f| !f.finite? }
        return "#{bad} in accessor #{i}" if bad
      end
      nil
    rescue JSON::ParserError => e
      "unreadable JSON chunk: #{e.message[0, 80]}"
    end
  end

  # ---------------------------------------------------------------------
  # The mutation loop and the reducer.
  # ---------------------------------------------------------------------
  class Driver
    KEEP_PER_SIGNATURE = 3

    def initialize(opts)
      @opts = opts
      @rng = Random.new(opts[:seed])
      @keywords = Keywords.new
      @runner = Runner.new(ext_dir: opts[:ext_dir], timeout: opts[:timeout])
      @signatures = Hash.new(0)
    end

    def fuzz(seeds)
      seeds = seeds.map { |p| [p, StepFile.parse(File.binread(p))] }
      FileUtils.mkdir_p(@opts[:out])
      puts "stress_models: random seed #{@opts[:seed]}, #{seeds.size} seed files, " \
           "#{@opts[:seconds]} s / #{@opts[:variants] || 'any number of'} variants"
      started = now
      count = 0
      Dir.mktmpdir("stress-models") do |scratch|
        while now - started < @opts[:seconds] && (@opts[:variants].nil? || count < @opts[:variants])
          seed_path, seed = seeds[count % seeds.size]
          count += 1
          variant = seed.deep_copy
          steps = Mutator.new(@keywords, @rng).mutate(variant)
          text = variant.to_s
          if @rng.rand(8).zero?
            cut = @rng.rand(text.bytesize + 1)
            text = text.byteslice(0, cut)
            steps << "truncate at byte #{cut}"
          end
          path = File.join(scratch, "variant.ifc")
          File.binwrite(path, text)
          outcome = @runner.check(path, scratch, cli: opts_cli?(count))
          record(count, seed_path, steps, text, outcome) unless outcome.defects.empty?
          print "." if (count % 20).zero? && @opts[:progress]
          $stdout.flush
        end
      end
      puts "\nstress_models: #{count} variants in #{(now - started).round} s, " \
           "#{@signatures.size} distinct defects"
      @signatures.each { |sig, n| puts "  #{n} x #{sig}" }
      @signatures.empty? ? 0 : 1
    end

    def reduce(path)
      file = StepFile.parse(File.binread(path))
      Dir.mktmpdir("stress-reduce") do |scratch|
        probe = File.join(scratch, "probe.ifc")
        test = lambda do |records|
          candidate = StepFile.new(file.head, records, file.tail)
          File.binwrite(probe, candidate.to_s)
          @runner.check(probe, scratch, cli: @opts[:cli_every].positive?).signatures
        end
        target = test.call(file.records).first
        abort "no defect in #{path}" unless target
        puts "reducing #{file.records.size} records for: #{target}"
        records = file.records
        chunk = records.size / 2
        while chunk >= 1
          i = 0
          while i < records.size
            trial = records[0...i] + records[(i + chunk)..]
            if test.call(trial).include?(target)
              records = trial
            else
              i += chunk
            end
          end
          chunk /= 2
        end
        out = path.sub(/\.ifc\z/i, "") + ".min.ifc"
        File.binwrite(out, StepFile.new(file.head, records, file.tail).to_s)
        puts "#{records.size} records left: #{out}"
      end
      0
    end

    private

    def now = Process.clock_gettime(Process::CLOCK_MONOTONIC)

    # Whether variant number count also runs the command.
    def opts_cli?(count) = @opts[:cli_every].positive? && (count % @opts[:cli_every]).zero?

    # Counts the defects of a variant and keeps the variant while one of
    # its defects has been seen no more than KEEP_PER_SIGNATURE times.
    def record(count, seed_path, steps, text, outcome)
      keep = false
      outcome.defects.each do |what, sig|
        @signatures[sig] += 1
        puts "\n#{what} (variant #{count} of #{File.basename(seed_path)}): #{sig}" if @signatures[sig] == 1
        keep ||= @signatures[sig] <= KEEP_PER_SIGNATURE
      end
      return unless keep

      base = File.join(@opts[:out], format("%s-%05d", File.basename(seed_path, ".*"), count))
      File.binwrite("#{base}.ifc", text)
      File.write("#{base}.log", "seed: #{seed_path}\n" \
                                "#{outcome.signatures.map { |sig| "signature: #{sig}\n" }.join}" \
                                "mutations:\n#{steps.map { |st| "  #{st}\n" }.join}\n#{outcome.log}")
    end
  end

  def self.main(argv)
    if argv.first == "--child"
      exit Walk.new(argv[1]).run
    end

    opts = { ext_dir: File.join(ROOT, "build/ruby"), out: "stress-out", seconds: 60, variants: nil,
             seed: Random.new_seed % 1_000_000, timeout: 60, cli_every: 1, progress: true }
    reduce = nil
    parser = OptionParser.new do |o|
      o.banner = "Usage: stress_models.rb [options] SEED.ifc...   |   stress_models.rb --reduce FILE"
      o.on("--ext-dir DIR", "folder with tessra.so (default build/ruby)") { |v| opts[:ext_dir] = File.expand_path(v) }
      o.on("--out DIR", "where reproducers are kept (default stress-out)") { |v| opts[:out] = v }
      o.on("--seconds N", Integer, "stop after N seconds (default 60)") { |v| opts[:seconds] = v }
      o.on("--variants N", Integer, "stop after N variants") { |v| opts[:variants] = v }
      o.on("--seed N", Integer, "random seed (default: a new one, printed)") { |v| opts[:seed] = v }
      o.on("--timeout N", Integer, "time limit of each child in seconds (default 60)") { |v| opts[:timeout] = v }
      o.on("--cli-every N", Integer, "run the tessra command on every Nth variant (default 1; 0: never)") do |v|
        opts[:cli_every] = v
      end
      o.on("--no-cli", "never run the tessra command") { opts[:cli_every] = 0 }
      o.on("--quiet", "no progress dots") { opts[:progress] = false }
      o.on("--reduce FILE", "shrink a reproducer to the records that keep its defect") { |v| reduce = v }
    end
    parser.parse!(argv)
    driver = Driver.new(opts)
    return driver.reduce(reduce) if reduce

    abort parser.banner if argv.empty?
    driver.fuzz(argv)
  end
end

exit StressModels.main(ARGV) if $PROGRAM_NAME == __FILE__
