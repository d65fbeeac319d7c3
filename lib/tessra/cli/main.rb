# frozen_string_literal: true

require "optparse"
require "set"
require_relative "errors"
require_relative "progress"

module TessraCLI
  # The release number, written once for the whole project in VERSION.
  VERSION = File.read(File.expand_path("../../../VERSION", __dir__)).strip

  USAGE = <<~TEXT
    Usage: tessra COMMAND MODEL.ifc [options]

    Commands:
      info MODEL.ifc                  schema, header, units, instance counts by type,
                                      products with and without shape, skipped records
      export MODEL.ifc -o OUT.glb     every product's body as a mesh, in metres:
      export MODEL.ifc -o OUT.obj     binary glTF (.glb) or Wavefront OBJ (+ OUT.mtl)
      plan MODEL.ifc -o OUT.svg       a top view of the model as SVG

    Options:
  TEXT

  # The command line: parses the arguments, runs one command and returns
  # the exit status (0 done, 1 failed, 2 wrong arguments). Output goes to
  # the given streams so that the whole command can be run in-process.
  class Main
    COMMANDS = %w[info export plan].freeze
    FORMATS = { "export" => %w[.glb .obj], "plan" => %w[.svg] }.freeze

    def self.run(argv, out: $stdout, err: $stderr) = new(out, err).run(argv)

    def initialize(out, err)
      @out = out
      @err = err
    end

    def run(argv)
      opts = parse(argv.dup)
      return 0 if opts[:done]

      send("run_#{opts[:command]}", opts)
      0
    rescue UsageError => e
      @err.puts "tessra: #{e.message}"
      @err.puts "Run 'tessra --help' for usage."
      2
    rescue Error => e
      @err.puts "tessra: #{e.message}"
      1
    rescue SystemCallError, IOError => e
      @err.puts "tessra: #{e.message}"
      1
    rescue Interrupt
      @err.puts "\ntessra: interrupted"
      130
    end

    def parse(argv)
      opts = { skip: nil, include: [], top: 30 }
      parser = option_parser(opts)
      begin
        parser.parse!(argv)
      rescue OptionParser::ParseError => e
        raise UsageError, e.message
      end
      if opts[:help]
        @out.puts parser.help
        return { done: true }
      end
      if opts[:version]
        @out.puts "tessra #{VERSION}"
        return { done: true }
      end

      command = argv.shift
      raise UsageError, "no command given" unless command
      raise UsageError, "unknown command '#{command}' (commands: #{COMMANDS.join(', ')})" unless COMMANDS.include?(command)
      raise UsageError, "#{command}: no model file given" if argv.empty?
      raise UsageError, "#{command}: one model file at a time (got #{argv.size})" if argv.size > 1

      opts[:command] = command
      opts[:model] = argv.first
      check_output(opts)
      opts
    end

    private

    def option_parser(opts)
      OptionParser.new do |o|
        o.banner = USAGE
        o.summary_indent = "  "
        o.on("-o", "--output FILE", "output file (export: .glb or .obj; plan: .svg)") { |v| opts[:output] = v }
        o.on("--storey NAME", "plan: only the elements contained in this storey (name or GlobalId)") do |v|
          opts[:storey] = v
        end
        o.on("--include TYPES", Array, "export, plan: also these types (skipped by default: " \
                                       "#{%w[IfcOpeningElement IfcSpace].join(', ')})") { |v| opts[:include].concat(v) }
        o.on("--json", "info: print JSON") { opts[:json] = true }
        o.on("--top N", Integer, "info: list the N most frequent types (0: all; default 30)") { |v| opts[:top] = v }
        o.on("-q", "--quiet", "no progress bar and no summary") { opts[:quiet] = true }
        o.on("-h", "--help", "show this help") { opts[:help] = true }
        o.on("--version", "show the version") { opts[:version] = true }
      end
    end

    def check_output(opts)
      formats = FORMATS[opts[:command]]
      if formats.nil?
        raise UsageError, "#{opts[:command]} writes no file; -o is not used" if opts[:output]

        return
      end
      opts[:output] ||= File.basename(opts[:model], ".*") + formats.first
      ext = File.extname(opts[:output]).downcase
      unless formats.include?(ext)
        raise UsageError, "#{opts[:command]}: output must end in #{formats.join(' or ')} (got '#{opts[:output]}')"
      end
      dir = File.dirname(opts[:output])
      raise Error, "cannot write #{opts[:output]}: no folder #{dir}" unless File.directory?(dir)
      raise Error, "cannot write #{opts[:output]}: #{dir} is not writable" unless File.writable?(dir)
    end

    def progress_for(label, opts)
      return nil if opts[:quiet]

      ->(total) { Progress.new(total, label: label, io: @err) }
    end

    def open_model(opts)
      require_relative "model_file"
      ModelFile.open(opts[:model])
    end

    def run_info(opts)
      require_relative "info"
      model = open_model(opts)
      info = Info.new(model, progress: progress_for("reading", opts)).report
      @out.write(opts[:json] ? Info.render_json(info) : Info.render_text(info, top: opts[:top]))
    end

    def run_export(opts)
      require_relative "export"
      model = open_model(opts)
      started = Process.clock_gettime(Process::CLOCK_MONOTONIC)
      writer = make_writer(opts[:output], model)
      walk = GeometryWalk.new(model, skip: skipped_types(opts), progress: progress_for("export", opts))
      walk.each_mesh do |type, gid, name, mesh, shape|
        writer.add_product(type: type, global_id: gid, name: name, mesh: mesh, notes: shape.notes)
      end
      writer.finish
      secs = Process.clock_gettime(Process::CLOCK_MONOTONIC) - started
      report(opts, walk, format("wrote %s: %d products, %d triangles (%.1f s)", opts[:output],
                                writer.product_count, writer.triangle_count, secs))
      @out.puts "wrote #{writer.mtl_path} (materials)" if writer.respond_to?(:mtl_path) && !opts[:quiet]
    end

    def run_plan(opts)
      require_relative "export"
      require_relative "svg_plan"
      model = open_model(opts)
      keep = opts[:storey] ? StoreyFilter.new(model).element_ids(opts[:storey]) : nil
      title = [File.basename(opts[:model]), opts[:storey]].compact.join(" · ")
      plan = SvgPlan.new(opts[:output], title: title)
      walk = GeometryWalk.new(model, skip: skipped_types(opts), progress: progress_for("plan", opts))
      walk.each_shape do |type, gid, name, shape|
        next if keep && !keep.include?(gid)

        plan.add_product(type: type, global_id: gid, name: name, solids: shape.solids)
      end
      plan.finish
      report(opts, walk, format("wrote %s: %d products drawn", opts[:output], plan.product_count))
    end

    def make_writer(path, model)
      name = File.basename(model.path)
      generator = "tessra #{VERSION}"
      if File.extname(path).casecmp?(".obj")
        require_relative "obj_writer"
        ObjWriter.new(path, model_name: name, generator: generator)
      else
        require_relative "glb_writer"
        GlbWriter.new(path, model_name: name, generator: generator)
      end
    rescue SystemCallError => e
      raise Error, "cannot write #{path}: #{e.message}"
    end

    def skipped_types(opts) = GeometryWalk::DEFAULT_SKIP - opts[:include]

    def report(opts, walk, headline)
      return if opts[:quiet]

      @out.puts headline
      @out.puts "#{walk.without_shape} of #{walk.total} products have no shape" if walk.without_shape.positive?
      walk.summary_lines.each { |l| @out.puts l }
    end
  end

  # The elements of one storey: those it contains, their parts (a roof and
  # its slabs, a stair and its flights) and the doors and windows in their
  # openings.
  class StoreyFilter
    def initialize(model)
      @design = model.design
    end

    def element_ids(storey_name)
      storey = find_storey(storey_name)
      ids = Set.new
      storey.get_inverse("IfcRelContainedInSpatialStructure", "RelatingStructure").each do |rel|
        rel&.related_elements&.each { |e| add_with_parts(e, ids, 0) if e }
      end
      ids
    end

    private

    def find_storey(name)
      storeys = []
      @design.find_objects("IfcBuildingStorey").each { |s| storeys << s if s }
      found = storeys.find { |s| s.name.to_s == name || s.global_id.to_s == name } ||
              storeys.find { |s| s.name.to_s.casecmp?(name) }
      return found if found

      names = storeys.map { |s| s.name.to_s }.reject(&:empty?)
      raise Error, "no storey named '#{name}' (storeys: #{names.empty? ? 'none' : names.join(', ')})"
    end

    def add_with_parts(element, ids, depth)
      return if depth > 8 || !ids.add?(element.global_id.to_s)

      element.get_inverse("IfcRelAggregates", "RelatingObject").each do |rel|
        rel&.related_objects&.each { |part| add_with_parts(part, ids, depth + 1) if part }
      end
    end
  end
end
