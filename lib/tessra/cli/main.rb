# frozen_string_literal: true

require "optparse"
require_relative "errors"
require_relative "progress"

module TessraCLI
  # The release number, written once for the whole project in VERSION.
  VERSION = File.read(File.expand_path("../../../VERSION", __dir__)).strip

  USAGE = <<~TEXT
    Usage: tessra COMMAND MODEL.ifc [options]      (tessra COMMAND --help for one command)

    Commands:
      info   MODEL.ifc                schema, header, units, instance counts by type,
                                      products with and without shape, skipped records
      export MODEL.ifc -o OUT.glb     the meshes of the products, in metres, as binary
      export MODEL.ifc -o OUT.obj     glTF (.glb) or Wavefront OBJ (+ OUT.mtl)
      plan   MODEL.ifc -o OUT.svg     a floor plan: the storeys cut at a height
      props  MODEL.ifc -o OUT.csv     one row per element: identity, storey, type,
      props  MODEL.ifc -o OUT.json    material, property sets and quantities

    Results go to standard output, warnings and progress to standard error.
    Exit status: 0 done, 1 error, 2 wrong arguments, 130 interrupted.
  TEXT

  EXAMPLES = {
    "info" => ["tessra info house.ifc", "tessra info big.ifc --top 0 --json > big.json"],
    "export" => ["tessra export house.ifc -o house.glb", "tessra export house.ifc -o 'out dir/house.obj' --no-openings",
                 "tessra export site.ifc -o site.glb --center --properties --threads 2",
                 "tessra export house.ifc -o walls.glb --include IfcWall,IfcSlab --storey 'Ground floor'"],
    "plan" => ["tessra plan house.ifc -o plan.svg --all", "tessra plan house.ifc --storey 'Ground floor' --cut 1.2 -o eg.svg"],
    "props" => ["tessra props house.ifc -o house.csv", "tessra props house.ifc -o doors.json --types IfcDoor,IfcWindow"]
  }.freeze

  SUMMARIES = {
    "info" => "info MODEL.ifc [--json] [--top N]: what a model holds",
    "export" => "export MODEL.ifc -o OUT.glb|OUT.obj: the products' meshes in metres",
    "plan" => "plan MODEL.ifc -o OUT.svg: floor plans, the storeys cut by a horizontal plane",
    "props" => "props MODEL.ifc -o OUT.csv|OUT.json: a property and quantity table, one row per element"
  }.freeze

  # The command line: parses the arguments, runs one command and returns
  # the exit status (0 done, 1 failed, 2 wrong arguments, 130 interrupted).
  # Output goes to the given streams so that the whole command can be run
  # in-process; +meshes+ makes the mesh source for a design (the kernel's
  # adapter unless given).
  class Main
    COMMANDS = %w[info export plan props].freeze
    FORMATS = { "export" => %w[.glb .obj], "plan" => %w[.svg], "props" => %w[.csv .json] }.freeze
    EXIT_OK = 0
    EXIT_ERROR = 1
    EXIT_USAGE = 2
    EXIT_INTERRUPTED = 130

    def self.run(argv, out: $stdout, err: $stderr, meshes: nil) = new(out, err, meshes).run(argv)

    def initialize(out, err, meshes = nil)
      @out = out
      @err = err
      @meshes = meshes
    end

    def run(argv)
      opts = parse(argv.dup)
      return EXIT_OK if opts[:done]

      send("run_#{opts[:command]}", opts)
      EXIT_OK
    rescue UsageError => e
      @err.puts "tessra: #{e.message}"
      @err.puts "Run 'tessra --help' for usage."
      EXIT_USAGE
    rescue Error, SystemCallError, IOError => e
      @err.puts "tessra: #{e.message}"
      EXIT_ERROR
    rescue Interrupt
      @err.puts "\ntessra: interrupted"
      EXIT_INTERRUPTED
    end

    def parse(argv)
      # The command is the first word that is not an option.
      at = argv.index { |a| !a.start_with?("-") }
      command = at && COMMANDS.include?(argv[at]) ? argv.delete_at(at) : nil
      opts = { command: command, include: [], exclude: [], top: 30, openings: true }
      parser = option_parser(opts, command)
      begin
        parser.parse!(argv)
      rescue OptionParser::ParseError => e
        raise UsageError, e.message
      end
      return print_and_stop(parser.help) if opts[:help]
      return print_and_stop("tessra #{VERSION}") if opts[:version]

      unless command
        raise UsageError, "no command given" if argv.empty?

        raise UsageError, "unknown command '#{argv.first}' (commands: #{COMMANDS.join(', ')})"
      end
      raise UsageError, "#{command}: no model file given" if argv.empty?
      raise UsageError, "#{command}: one model file at a time (got #{argv.size})" if argv.size > 1

      opts[:model] = argv.first
      check_choices(opts)
      check_output(opts)
      opts
    end

    private

    def print_and_stop(text)
      @out.puts text
      { done: true }
    end

    def option_parser(opts, command)
      OptionParser.new do |o|
        o.banner = command ? "Usage: tessra #{SUMMARIES.fetch(command)}\n\nOptions:" : "#{USAGE}\nOptions:"
        o.summary_indent = "  "
        add_options(o, opts, command)
        o.on("-q", "--quiet", "no progress, no warnings, no summary (errors only)") { opts[:quiet] = true }
        o.on("-h", "--help", "show this help") { opts[:help] = true }
        o.on("--version", "show the version") { opts[:version] = true }
        next unless command

        o.separator "\nExamples:"
        EXAMPLES.fetch(command).each { |line| o.separator "  #{line}" }
      end
    end

    # Options by command; without a command every option is listed (and
    # accepted, so that `tessra --quiet info x.ifc` keeps working).
    def add_options(o, opts, command)
      want = ->(*cmds) { command.nil? || cmds.include?(command) }
      if want.call("export", "plan", "props")
        o.on("-o", "--output FILE", "output file (export: .glb/.obj; plan: .svg; props: .csv/.json)") do |v|
          opts[:output] = v
        end
      end
      if want.call("export", "plan")
        o.on("--include TYPES", Array, "only these product types, subtypes counted (IfcWall,IfcSlab)") do |v|
          opts[:include].concat(v)
        end
        o.on("--exclude TYPES", Array, "leave out these product types, subtypes counted") { |v| opts[:exclude].concat(v) }
        o.on("--threads N", Integer, "meshing threads (default: every core)") { |v| opts[:threads] = v }
        o.on("--no-openings", "do not cut openings out of walls and slabs (faster)") { opts[:openings] = false }
      end
      if want.call("export", "plan", "props")
        o.on("--storey NAME", "only the elements of this storey (name or GlobalId)") { |v| opts[:storey] = v }
      end
      if want.call("export")
        o.on("--properties", "export: property sets and quantities in each node's extras") { opts[:properties] = true }
        o.on("--center", "export: move the model near the origin (the offset goes in the root's extras)") do
          opts[:center] = true
        end
      end
      if want.call("plan")
        o.on("--cut HEIGHT", Float, "plan: cut height in metres above the storey elevation (default 1.0)") do |v|
          opts[:cut] = v
        end
        o.on("--all", "plan: every storey side by side in one picture") { opts[:all] = true }
      end
      o.on("--types TYPES", Array, "props: only these types, subtypes counted (default IfcElement)") { |v| opts[:types] = v } if want.call("props")
      return unless want.call("info")

      o.on("--json", "info: print JSON") { opts[:json] = true }
      o.on("--top N", Integer, "info: list the N most frequent types (0: all; default 30)") { |v| opts[:top] = v }
    end

    def check_choices(opts)
      raise UsageError, "--threads must be 1 or more (got #{opts[:threads]})" if opts[:threads]&.< 1
      raise UsageError, "--cut must be a finite height in metres" if opts[:cut] && !opts[:cut].finite?
      raise UsageError, "--top must be 0 or more" if opts[:top].negative?
      raise UsageError, "plan: --all draws every storey; leave out --storey" if opts[:all] && opts[:storey]
      [opts[:include], opts[:exclude], opts[:types] || []].each do |list|
        bad = list.reject { |t| t.match?(/\A[A-Za-z][A-Za-z0-9_]*\z/) }
        raise UsageError, "not an IFC type name: '#{bad.first}'" unless bad.empty?
      end
    end

    def check_output(opts)
      formats = FORMATS[opts[:command]]
      return unless formats

      opts[:output] ||= File.basename(opts[:model], ".*") + formats.first
      ext = File.extname(opts[:output]).downcase
      return if formats.include?(ext)

      raise UsageError, "#{opts[:command]}: output must end in #{formats.join(' or ')} (got '#{opts[:output]}')"
    end

    def progress_for(label, opts)
      return nil if opts[:quiet]

      ->(total) { Progress.new(total, label: label, io: @err) }
    end

    def result(line, opts)
      @out.puts line unless opts[:quiet]
    end

    def warn_lines(opts, lines)
      lines.each { |l| @err.puts l } unless opts[:quiet]
    end

    def open_model(opts)
      require_relative "model_file"
      ModelFile.open(opts[:model])
    end

    # The output files, created (empty, under temporary names) before the
    # model is read, so that an unwritable target fails at once.
    def safe_output(opts, &block)
      require_relative "safe_output"
      paths = [opts[:output]]
      paths << opts[:output].sub(/\.obj\z/i, "") + ".mtl" if File.extname(opts[:output]).casecmp?(".obj")
      SafeOutput.write(*paths, &block)
    end

    def run_info(opts)
      require_relative "info"
      model = open_model(opts)
      info = Info.new(model, progress: progress_for("reading", opts)).report
      @out.write(opts[:json] ? Info.render_json(info) : Info.render_text(info, top: opts[:top]))
    end

    # The result line is printed once the files are in place.
    def run_props(opts)
      require_relative "props"
      line = safe_output(opts) do |files|
        model = open_model(opts)
        table = PropertyTable.new(model, types: opts[:types], storey: opts[:storey],
                                         progress: progress_for("properties", opts))
        sink = files.sink(opts[:output])
        File.extname(opts[:output]).casecmp?(".json") ? table.write_json(sink) : table.write_csv(sink)
        warn_lines(opts, model.damage_lines)
        "wrote #{opts[:output]}: #{table.rows.size} elements, #{table.columns.size} columns"
      end
      result(line, opts)
    end

    def run_export(opts)
      require_relative "export"
      line = safe_output(opts) do |files|
        model = open_model(opts)
        export = Export.new(model, opts, mesh_source(model, opts), progress: progress_for("export", opts))
        written = export.write(files)
        warn_lines(opts, model.damage_lines + export.summary_lines)
        written
      end
      result(line, opts)
    end

    def run_plan(opts)
      require_relative "plan"
      require_relative "safe_output"
      # The storeys decide the file names; the folder is tried at once.
      SafeOutput.new(opts[:output]).discard
      model = open_model(opts)
      plan = PlanCommand.new(model, opts, mesh_source(model, opts), progress: progress_for("plan", opts))
      line = plan.write(->(paths, &block) { SafeOutput.write(*paths, &block) })
      warn_lines(opts, model.damage_lines + plan.summary_lines)
      result(line, opts)
    end

    def mesh_source(model, opts)
      require_relative "kernel_meshes"
      design = @meshes ? @meshes.call(model.design) : model.design
      ->(types: nil, exclude: nil, origin: nil, progress: nil) do
        KernelMeshes.new(design, types: types, exclude: exclude, threads: opts[:threads],
                                 openings: opts[:openings], origin: origin, progress: progress)
      end
    end
  end
end
