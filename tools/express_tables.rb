#!/usr/bin/env ruby
# frozen_string_literal: true

# Generates the reader's schema tables (reader/generated/schema_*.cpp) from
# EXPRESS long forms, and the IFC 2.0 table from the hand-compiled attribute
# order record. For IFC4 it also writes the Ruby binding's table file
# (ext/tessra/schema/tables/SCHEMA_IFC4.txt) from the same parse.
#
#   ruby tools/express_tables.rb [--schemas DIR] [--out DIR] [--binding-out DIR] [--check]
#
# DIR defaults: ../shared/schemas (next to the repository), reader/generated
# and ext/tessra/schema/tables. With --check nothing is written: the output
# is compared with the committed files and the exit status says whether
# they agree.
#
# Output is deterministic: same input, byte-identical output.

require "json"
require "optparse"

module ExpressTables
  BUILTINS = {
    "INTEGER" => :Integer, "REAL" => :Real, "NUMBER" => :Number,
    "BOOLEAN" => :Boolean, "LOGICAL" => :Logical, "STRING" => :String,
    "BINARY" => :Binary
  }.freeze
  AGGREGATES = { "LIST" => :List, "SET" => :Set, "BAG" => :Bag, "ARRAY" => :Array }.freeze

  # ---------------------------------------------------------------- EXPRESS

  # Tokens of an EXPRESS text without comments.
  def self.tokenize(text)
    text = text.delete("\r")
    out = []
    i = 0
    n = text.size
    while i < n
      c = text[i]
      if c == "(" && text[i + 1] == "*"
        depth = 1
        i += 2
        while i < n && depth.positive?
          if text[i] == "(" && text[i + 1] == "*"
            depth += 1
            i += 2
          elsif text[i] == "*" && text[i + 1] == ")"
            depth -= 1
            i += 2
          else
            i += 1
          end
        end
      elsif c == "-" && text[i + 1] == "-"
        i += 1 while i < n && text[i] != "\n"
      elsif c =~ /\s/
        i += 1
      elsif c == "'"
        j = i + 1
        loop do
          j += 1 while j < n && text[j] != "'"
          break unless text[j + 1] == "'"

          j += 2
        end
        out << text[i..j]
        i = j + 1
      elsif (m = /\A(?:[A-Za-z_][A-Za-z0-9_]*|\d+(?:\.\d*)?(?:[eE][+-]?\d+)?|:=|<\*|<=|>=|<>|\|\||\*\*)/.match(text[i, 64]))
        out << m[0]
        i += m[0].size
      else
        out << c
        i += 1
      end
    end
    out
  end

  TypeExpr = Struct.new(:kind, :name, :elem, :lower, :upper, :unique, :optional_items,
                        :literals, :members, keyword_init: true)

  Attribute = Struct.new(:name, :type, :optional, keyword_init: true)
  Entity = Struct.new(:name, :supertype, :abstract, :attributes, :derived, :order_known,
                      keyword_init: true)

  class Parser
    attr_reader :schema_name, :types, :entities

    def initialize(tokens)
      @t = tokens
      @i = 0
      @types = {}     # name => TypeExpr (underlying)
      @entities = {}  # name => Entity
    end

    def peek(k = 0) = @t[@i + k]

    def take
      tok = @t[@i]
      raise "unexpected end of EXPRESS text" if tok.nil?

      @i += 1
      tok
    end

    def expect(tok)
      got = take
      raise "expected #{tok} but found #{got} (token #{@i})" unless got.casecmp?(tok)
    end

    def kw?(tok, k = 0) = peek(k)&.casecmp?(tok)

    def parse
      until peek.nil?
        tok = take.upcase
        case tok
        when "SCHEMA"
          @schema_name = take
          expect(";")
        when "TYPE" then parse_type
        when "ENTITY" then parse_entity
        when "FUNCTION", "RULE", "PROCEDURE", "CONSTANT"
          skip_to_end("END_#{tok}")
        end
      end
      self
    end

    def skip_to_end(word)
      take until kw?(word)
      take
      expect(";")
    end

    def parse_type
      name = take
      expect("=")
      @types[name] = parse_type_expr
      expect(";")
      skip_to_end("END_TYPE")
    end

    def parse_bounds
      return [0, -1] unless kw?("[")

      take
      lower = take
      expect(":")
      upper = take
      expect("]")
      [Integer(lower), upper == "?" ? -1 : Integer(upper)]
    end

    def parse_type_expr
      tok = take
      up = tok.upcase
      if AGGREGATES.key?(up)
        lower, upper = parse_bounds
        expect("OF")
        optional_items = unique = false
        if kw?("OPTIONAL")
          take
          optional_items = true
        end
        if kw?("UNIQUE")
          take
          unique = true
        end
        TypeExpr.new(kind: AGGREGATES[up], elem: parse_type_expr, lower: lower, upper: upper,
                     unique: unique, optional_items: optional_items)
      elsif BUILTINS.key?(up)
        if kw?("(")
          take
          take
          expect(")")
          take if kw?("FIXED")
        end
        TypeExpr.new(kind: BUILTINS[up], name: up)
      elsif up == "ENUMERATION"
        expect("OF")
        TypeExpr.new(kind: :Enumeration, literals: parse_name_list)
      elsif up == "SELECT"
        TypeExpr.new(kind: :Select, members: parse_name_list)
      else
        TypeExpr.new(kind: :Ref, name: tok)
      end
    end

    def parse_name_list
      expect("(")
      names = [take]
      while kw?(",")
        take
        names << take
      end
      expect(")")
      names
    end

    # Statements of an entity section, split at ';' on paren depth 0.
    def statement
      toks = []
      depth = 0
      loop do
        tok = take
        depth += 1 if tok == "(" || tok == "["
        depth -= 1 if tok == ")" || tok == "]"
        break if tok == ";" && depth.zero?

        toks << tok
      end
      toks
    end

    SECTION_WORDS = %w[DERIVE INVERSE UNIQUE WHERE END_ENTITY].freeze

    def section_word? = SECTION_WORDS.any? { |w| kw?(w) }

    def parse_entity
      name = take
      entity = Entity.new(name: name, abstract: false, attributes: [], derived: [], order_known: true)
      # Header clauses up to ';'
      depth = 0
      loop do
        tok = take
        if tok == ";" && depth.zero?
          break
        elsif tok == "("
          depth += 1
        elsif tok == ")"
          depth -= 1
        elsif tok.casecmp?("ABSTRACT") && depth.zero?
          entity.abstract = true
        elsif tok.casecmp?("SUBTYPE") && depth.zero?
          expect("OF")
          supers = parse_name_list
          raise "#{name}: multiple supertypes are not supported" if supers.size != 1

          entity.supertype = supers.first
        end
      end
      # Explicit attributes
      until section_word?
        toks = statement
        colon = toks.index(":")
        raise "#{name}: attribute without ':'" unless colon

        names = toks[0...colon]
        next if names.include?("\\") # redeclared explicit attribute keeps its position

        sub = Parser.new(toks[(colon + 1)..] + [";"])
        optional = false
        if sub.kw?("OPTIONAL")
          sub.take
          optional = true
        end
        type = sub.parse_type_expr
        names.reject { |n| n == "," }.each do |attr|
          entity.attributes << Attribute.new(name: attr, type: type, optional: optional)
        end
      end
      # Remaining sections: only DERIVE redeclarations matter.
      section = nil
      loop do
        if kw?("END_ENTITY")
          take
          expect(";")
          break
        end
        if section_word?
          section = take.upcase
          next
        end
        toks = statement
        next unless section == "DERIVE" && toks[0]&.casecmp?("SELF") && toks[1] == "\\"

        # SELF \ Entity . Attribute : type := expr
        entity.derived << [toks[2], toks[4]]
      end
      @entities[name] = entity
    end
  end

  # ------------------------------------------------------------ table model

  class Model
    attr_reader :schema_name, :entities, :types, :named

    # entities: name => Entity (attribute types are TypeExpr);
    # types: name => TypeExpr for defined types, enumerations and selects.
    def initialize(schema_name, entities, types, unknown_named_types: false)
      @schema_name = schema_name
      @entities = entities
      @types = types
      @unknown_named_types = unknown_named_types
      @type_rows = []   # [key, row-hash]
      @type_index = {}  # key => index
      @named = {}       # upper name => index
    end

    def self.display(expr)
      case expr.kind
      when :List, :Set, :Bag, :Array
        bounds = expr.upper.nil? ? "" : "[#{expr.lower}:#{expr.upper == -1 ? '?' : expr.upper}] "
        opt = expr.optional_items ? "OPTIONAL " : ""
        uniq = expr.unique ? "UNIQUE " : ""
        "#{expr.kind.to_s.upcase} #{bounds}OF #{opt}#{uniq}#{display(expr.elem)}"
      when :Ref, :Integer, :Real, :Number, :Boolean, :Logical, :String, :Binary
        expr.name
      when :Unknown
        expr.name || ""
      else
        raise "anonymous #{expr.kind} cannot be displayed"
      end
    end

    def entity_names_sorted = @entities.keys.sort_by { |n| [n.upcase, n] }

    def build
      @entity_order = entity_names_sorted
      @entity_idx = @entity_order.each_with_index.to_h
      # Rows for every named type and every entity first (sorted), so that
      # the numbering does not depend on the order of the source text.
      @types.keys.sort_by { |n| [n.upcase, n] }.each { |n| named_row(n) }
      @entity_order.each { |n| entity_row(n) }
      self
    end

    def add_row(key, row)
      return @type_index[key] if @type_index.key?(key)

      @type_index[key] = @type_rows.size
      @type_rows << row
      @type_rows.size - 1
    end

    def entity_row(name)
      add_row([:entity, name], { name: name, kind: :Entity, ref: @entity_idx.fetch(name) })
    end

    def named_row(name)
      key = [:named, name]
      return @type_index[key] if @type_index.key?(key)

      expr = @types.fetch(name)
      idx = add_row(key, { name: name, kind: nil })
      row = resolve(expr)
      underlying = expr.kind == :Enumeration || expr.kind == :Select ? nil : type_for(expr)
      @type_rows[idx] = row.merge(name: name, named: true, underlying: underlying)
      @named[name.upcase] = idx
      idx
    end

    # Row content (without name) for an expression, resolving defined types.
    def resolve(expr)
      case expr.kind
      when :Enumeration then { kind: :Enumeration, literals: expr.literals }
      when :Select then { kind: :Select, members: expr.members.map { |m| ref_row(m) } }
      when :Ref
        row = @type_rows[ref_row(expr.name)]
        row.reject { |k, _| %i[name named underlying].include?(k) }
      when :List, :Set, :Bag, :Array
        { kind: expr.kind, ref: type_for(expr.elem), lower: expr.lower, upper: expr.upper,
          unique: expr.unique, optional_items: expr.optional_items }
      else
        { kind: expr.kind }
      end
    end

    def ref_row(name)
      if @entities.key?(name)
        entity_row(name)
      elsif @types.key?(name)
        named_row(name)
      elsif @unknown_named_types
        add_row([:unknown, name], { name: name, kind: :Unknown, named: true })
      else
        raise "unknown type #{name}"
      end
    end

    # TypeRow index of an attribute's type expression.
    def type_for(expr)
      case expr.kind
      when :Ref then ref_row(expr.name)
      when :Unknown then add_row([:unknown, expr.name.to_s], { name: expr.name.to_s, kind: :Unknown })
      when :Integer, :Real, :Number, :Boolean, :Logical, :String, :Binary
        add_row([:builtin, expr.kind], { name: expr.kind.to_s.upcase, kind: expr.kind })
      when :List, :Set, :Bag, :Array
        text = Model.display(expr)
        key = [:aggregate, text]
        return @type_index[key] if @type_index.key?(key)

        add_row(key, resolve(expr).merge(name: text))
      else
        raise "anonymous #{expr.kind} in attribute"
      end
    end

    def chain(name)
      out = []
      while name
        out.unshift(name)
        name = @entities.fetch(name).supertype
      end
      out
    end

    def emit(out_name)
      strings = StringTable.new
      attr_rows = []
      entity_rows = []
      flat = []
      attr_index = {} # [entity, attr] => row
      @entity_order.each do |name|
        e = @entities.fetch(name)
        first = attr_rows.size
        e.attributes.each do |a|
          attr_index[[name, a.name]] = attr_rows.size
          attr_rows << [strings[a.name], type_for_attr(a), @entity_idx[name], a.optional ? 1 : 0]
        end
        entity_rows << { name: name, first: first, count: e.attributes.size }
      end
      @entity_order.each_with_index do |name, i|
        e = @entities.fetch(name)
        ch = chain(name)
        derived = ch.flat_map do |n|
          @entities[n].derived.map do |(owner, attr)|
            found = chain(owner).reverse.map { |c| attr_index[[c, attr]] }.compact.first
            raise "#{n}: DERIVE of unknown attribute #{owner}.#{attr}" unless found

            found
          end
        end
        known = ch.all? { |n| @entities[n].order_known }
        entity_rows[i][:all_first] = flat.size
        # Positions are established down to the first type of the chain
        # whose own order is open, and through that type's listed
        # attributes (an established first part of its own).
        ch.each do |n|
          @entities[n].attributes.each do |a|
            r = attr_index[[n, a.name]]
            flat << (derived.include?(r) ? (r | 0x8000) : r)
          end
          break unless @entities[n].order_known
        end
        entity_rows[i][:all_count] = flat.size - entity_rows[i][:all_first]
        entity_rows[i][:known] = known
        entity_rows[i][:abstract] = e.abstract
        entity_rows[i][:super] = e.supertype ? @entity_idx.fetch(e.supertype) : 0xFFFF
      end

      literals = []
      members = []
      type_lines = @type_rows.map do |row|
        ref = 0xFFFF
        count = 0
        case row[:kind]
        when :Entity then ref = row[:ref]
        when :List, :Set, :Bag, :Array then ref = row[:ref]
        when :Enumeration
          ref = literals.size
          count = row[:literals].size
          row[:literals].each { |l| literals << strings[l] }
        when :Select
          ref = members.size
          count = row[:members].size
          members.concat(row[:members])
        end
        flags = (row[:named] ? 1 : 0) | (row[:unique] ? 2 : 0) | (row[:optional_items] ? 4 : 0)
        [strings[row[:name]], row[:kind], flags, ref, count, row[:underlying] || 0xFFFF,
         row[:lower] || 0, row[:upper] || 0]
      end
      entity_rows.each { |r| r[:str] = strings[r[:name]] }
      named_sorted = @named.keys.sort.map { |k| @named[k] }

      raise "too many rows" if [attr_rows.size, @type_rows.size, entity_rows.size].max >= 0xFFFF

      src = +""
      src << "// generated by tools/express_tables.rb from #{@source_label}; do not edit.\n"
      src << "// Regenerate with: ruby tools/express_tables.rb\n\n"
      src << "#include \"tessra/reader/schema_tables.h\"\n\n"
      src << "namespace tessra::reader::tables {\nnamespace {\n\n"
      src << "using K = TypeKind;\n\n"
      src << "const char kStrings[] =\n#{strings.cpp_literal};\n\n"
      src << "const EntityRow kEntities[] = {\n"
      entity_rows.each_with_index do |r, i|
        flags = (r[:abstract] ? 1 : 0) | (r[:known] ? 2 : 0)
        src << "    {#{r[:str]}, #{r[:super]}, #{flags}, #{r[:first]}, #{r[:count]}, " \
               "#{r[:all_first]}, #{r[:all_count]}, #{entity_row(r[:name])}},  // #{i} #{r[:name]}\n"
      end
      src << "};\n\n"
      src << "const AttributeRow kAttributes[] = {\n"
      attr_rows.each { |a| src << "    {#{a.join(', ')}},\n" }
      src << "    {0, 0, 0, 0},\n" if attr_rows.empty?
      src << "};\n\nconst TypeRow kTypes[] = {\n"
      type_lines.each_with_index do |t, i|
        src << "    {#{t[0]}, K::#{t[1]}, #{t[2..].join(', ')}},  // #{i}\n"
      end
      src << "};\n\n"
      src << array_literal("std::uint16_t", "kFlat", flat)
      src << array_literal("std::uint32_t", "kLiterals", literals)
      src << array_literal("std::uint16_t", "kMembers", members)
      src << array_literal("std::uint16_t", "kNamedTypes", named_sorted)
      src << "}  // namespace\n\n"
      src << "extern const SchemaTables #{out_name};\n"
      src << "const SchemaTables #{out_name} = {\n"
      src << "    \"#{@schema_name}\", kStrings, sizeof(kStrings),\n"
      src << "    kEntities, #{entity_rows.size}, kAttributes, #{attr_rows.size},\n"
      src << "    kTypes, #{@type_rows.size}, kFlat, #{flat.size}, kLiterals, #{literals.size},\n"
      src << "    kMembers, #{members.size}, kNamedTypes, #{named_sorted.size}};\n\n"
      src << "}  // namespace tessra::reader::tables\n"
      src
    end

    attr_writer :source_label

    def type_for_attr(attr) = type_for(attr.type)

    def array_literal(type, name, values)
      values = [0] if values.empty? # zero-sized arrays are not C++
      lines = values.each_slice(16).map { |s| "    #{s.join(', ')}," }
      "const #{type} #{name}[] = {\n#{lines.join("\n")}\n};\n\n"
    end
  end

  # Deduplicated, NUL-separated string table.
  class StringTable
    def initialize
      @offsets = {}
      @parts = []
      @size = 0
      self[""]
    end

    def [](str)
      @offsets[str] ||= begin
        off = @size
        @parts << str
        @size += str.bytesize + 1
        off
      end
    end

    def cpp_literal
      # One C string per line; the compiler joins them. "\0" separates.
      @parts.map { |s| "    \"#{s.gsub('\\', '\\\\\\\\').gsub('"', '\\"')}\\0\"" }.join("\n")
    end
  end

  # ---------------------------------------------------------------- IFC 2.0

  # The own attributes of an IFC 2.0 type whose order is not fully
  # established but whose first positions are: the leading single names of
  # the order seen in the sample (a nested list is a group the sample cannot
  # order) and the names a documentation excerpt gives before it breaks off,
  # as far as the two agree.
  def self.ifc20_established_prefix(rec)
    sample = (rec["sample_order"] || []).take_while { |a| a.is_a?(String) }
    doc = rec["doc_prefix"] || []
    return doc if sample.empty?
    return sample if doc.empty?

    longer, shorter = sample.size >= doc.size ? [sample, doc] : [doc, sample]
    return longer if longer.take(shorter.size) == shorter

    sample.zip(doc).take_while { |a, b| a == b }.map(&:first)
  end

  # The IFC 2.0 record lists, per entity type, the own attributes in
  # positional order only where that order is established. A type with a
  # fully established order (its own and its supertypes') exposes all its
  # attributes; any other type exposes those of its positions that are
  # established: its supertypes' down to the first whose order is open, and
  # that type's established first positions (see emit).
  def self.ifc20_model(json_path)
    data = JSON.parse(File.read(json_path))
    ents = data.fetch("entities")
    entities = {}
    ents.each do |name, rec|
      supertype = rec.fetch("supertype")
      supertype = nil if supertype == "Entity"
      order = rec["order"]
      types = rec["types"] || {}
      attrs = (order || ifc20_established_prefix(rec)).map do |attr|
        text = types[attr]
        optional = false
        expr =
          if text
            toks = tokenize(text) + [";"]
            p = Parser.new(toks)
            if p.kw?("OPTIONAL")
              p.take
              optional = true
            end
            p.parse_type_expr
          else
            TypeExpr.new(kind: :Unknown, name: "")
          end
        Attribute.new(name: attr, type: expr, optional: optional)
      end
      entities[name] = Entity.new(name: name, supertype: supertype, abstract: false,
                                  attributes: attrs, derived: [], order_known: !order.nil?)
    end
    Model.new("IFC20_LONGFORM", entities, {}, unknown_named_types: true)
  end

  # EXPRESS source, table symbol, output file, and the name files write in
  # FILE_SCHEMA where it differs from the EXPRESS schema name.
  SCHEMAS = [
    ["IFC4_ADD2_TC1.exp", "kSchemaIfc4", "schema_ifc4.cpp", "IFC4"],
    ["IFC2X3_TC1.exp", "kSchemaIfc2x3", "schema_ifc2x3.cpp"],
    ["IFC2X2_ADD1.exp", "kSchemaIfc2x2", "schema_ifc2x2.cpp"],
    ["Ifc2x_all_lf.exp", "kSchemaIfc2x", "schema_ifc2x.cpp"],
    ["other/IFC20_partial_attribute_order.json", "kSchemaIfc20", "schema_ifc20.cpp"]
  ].freeze

  # Schemas whose Ruby binding table (ext/tessra/schema/tables/<module>.txt)
  # is made from the same EXPRESS parse: EXPRESS source and module name.
  BINDINGS = [["IFC4_ADD2_TC1.exp", "SCHEMA_IFC4"]].freeze

  def self.parse_express(path)
    Parser.new(tokenize(File.binread(path).force_encoding("ISO-8859-1").encode("UTF-8"))).parse
  end

  # Reader tables: [file name in reader/generated, C++ text].
  def self.generate(schema_dir)
    SCHEMAS.map do |(src, symbol, out, file_schema)|
      path = File.join(schema_dir, src)
      model =
        if src.end_with?(".json")
          ifc20_model(path)
        else
          p = parse_express(path)
          Model.new(file_schema || p.schema_name, p.entities, p.types)
        end
      model.source_label = File.basename(src)
      [out, model.build.emit(symbol)]
    end
  end

  # Binding tables: [file name in ext/tessra/schema/tables, text]. One line
  # per entity type (own explicit attributes, sorted) and per enumeration
  # type (literals in declaration order), each kind sorted by name.
  def self.generate_bindings(schema_dir)
    BINDINGS.map do |(src, module_name)|
      p = parse_express(File.join(schema_dir, src))
      lines = ["# #{module_name}: entity types and enumeration types, generated by",
               "# tools/express_tables.rb from #{src}; do not edit.",
               "# class <name> <supertype, or Entity> <own explicit attribute> ...",
               "# enum <name> <literal in declaration order> ..."]
      p.entities.keys.sort.each do |name|
        e = p.entities.fetch(name)
        lines << ["class", name, e.supertype || "Entity", *e.attributes.map(&:name).sort].join(" ")
      end
      p.types.keys.sort.each do |name|
        t = p.types.fetch(name)
        lines << ["enum", name, *t.literals].join(" ") if t.kind == :Enumeration
      end
      ["#{module_name}.txt", lines.join("\n") + "\n"]
    end
  end
end

if $PROGRAM_NAME == __FILE__
  root = File.expand_path("..", __dir__)
  schema_dir = File.expand_path("../shared/schemas", root)
  out_dir = File.join(root, "reader", "generated")
  binding_dir = File.join(root, "ext", "tessra", "schema", "tables")
  check = false
  OptionParser.new do |o|
    o.on("--schemas DIR") { |d| schema_dir = d }
    o.on("--out DIR") { |d| out_dir = d }
    o.on("--binding-out DIR") { |d| binding_dir = d }
    o.on("--check") { check = true }
  end.parse!
  files = ExpressTables.generate(schema_dir).map { |(name, text)| [File.join(out_dir, name), text] }
  files += ExpressTables.generate_bindings(schema_dir).map { |(name, text)| [File.join(binding_dir, name), text] }
  if check
    bad = files.reject { |(path, text)| File.exist?(path) && File.binread(path) == text }
    bad.each { |(path, _)| warn "#{path} differs from a fresh generation" }
    puts bad.empty? ? "schema tables up to date" : "schema tables out of date"
    exit(bad.empty? ? 0 : 1)
  end
  files.each { |(path, text)| File.binwrite(path, text) }
  puts "wrote #{files.map { |(path, _)| File.basename(path) }.join(', ')}"
end
