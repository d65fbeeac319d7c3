# frozen_string_literal: true

require_relative "errors"
require_relative "units"

module TessraCLI
  # What the first bytes of a file say about it, read before the model is
  # opened so that a missing file, a file that is not IFC and a schema that
  # Tessra does not read each get a message of their own.
  module FileCheck
    SCHEMAS = %w[IFC4 IFC2X3 IFC2X2_FINAL IFC2X_FINAL IFC20_LONGFORM].freeze
    HEAD_BYTES = 64 * 1024

    module_function

    # Returns the first FILE_SCHEMA entry (as written) of a STEP file, or
    # raises Error with the reason the file cannot be an IFC model.
    def check(path)
      raise Error, "#{path}: no such file" unless File.exist?(path)
      raise Error, "#{path}: is a directory, not a model file" if File.directory?(path)
      raise Error, "#{path}: cannot read the file (permission denied)" unless File.readable?(path)

      head = File.open(path, "rb") { |f| f.read(HEAD_BYTES) } || ""
      raise Error, "#{path}: the file is empty, not an IFC model" if head.empty?

      kind = foreign_kind(head)
      raise Error, "#{path}: not an IFC file (#{kind})" if kind

      schema = file_schema(head)
      raise Error, "#{path}: not an IFC file (no FILE_SCHEMA in the header)" unless schema

      schema
    end

    # A short description of what the file is when it is not a STEP file,
    # or nil when it starts like one.
    def foreign_kind(head)
      return "a zip archive (an .ifczip? unpack it first)" if head.start_with?("PK\x03\x04".b)
      return "a gzip archive (unpack it first)" if head.start_with?("\x1f\x8b".b)

      text = head.b.sub(/\A\xEF\xBB\xBF/n, "").lstrip
      text = text.sub(%r{\A/\*.*?\*/\s*}m, "") while text.start_with?("/*")
      return nil if text.start_with?("ISO-10303-21;")
      return "an XML document (ifcXML is not read)" if text.start_with?("<?xml", "<")

      "it does not start with ISO-10303-21;"
    end

    def file_schema(head)
      head.b[/FILE_SCHEMA\s*\(\s*\(\s*'([^']*)'/ni, 1]
    end

    def supported?(schema) = SCHEMAS.include?(schema.to_s.upcase)
  end

  # An opened model: the extension's Design plus what the command needs to
  # know about it.
  class ModelFile
    attr_reader :path, :design, :schema

    def self.open(path)
      schema = FileCheck.check(path)
      unless FileCheck.supported?(schema)
        raise Error, "#{path}: unsupported schema #{schema} (Tessra reads #{FileCheck::SCHEMAS.join(', ')})"
      end

      Extension.load!
      design = Extension.guard("#{path}: cannot open the model") { Tessra.new.open_design(File.expand_path(path)) }
      raise Error, "#{path}: unsupported schema #{schema} (the extension did not recognise it)" unless design

      new(path, design, design.schema_name)
    end

    def initialize(path, design, schema)
      @path = path
      @design = design
      @schema = schema
    end

    def unit(unit_type)
      Extension.guard("reading the #{unit_type}") { Units.describe_entity(@design.get_si_unit(unit_type)) }
    end

    # Metres per model length unit, and a warning when the model declares
    # none (metres are then assumed).
    def metres_per_unit
      unit = unit("LENGTHUNIT")
      return [1.0, "the model declares no length unit; metres assumed"] unless unit

      [Units.metres_per_unit(unit), nil]
    rescue Units::Error => e
      raise Error, "#{@path}: #{e.message}"
    end

    # Every product except the types listed, sorted by type, then by
    # instance number, as [type, entity] pairs.
    def products(skip: [])
      list = []
      @design.find_objects("IfcProduct").each do |p|
        next unless p

        type = p.type
        list << [type, p.p21_id, p] unless skip.include?(type)
      end
      list.sort_by! { |type, id, _| [type, id] }
      list.map { |type, _, p| [type, p] }
    end
  end

  # Access to the native extension: loading it (with its IFC4 binding) with a
  # clear message when it is missing, and turning the exceptions it raises
  # into command errors.
  module Extension
    module_function

    def load!
      return if defined?(::Tessra) && ::Tessra.method_defined?(:open_design) && defined?(::SCHEMA_IFC4)

      begin
        require "tessra"
        require "tessra/ifc4"
      rescue LoadError => e
        raise Error, "cannot load the Tessra extension (#{e.message}); build it with bin/demo or install the gem"
      end
      raise Error, "the loaded Tessra extension cannot open models (no Tessra#open_design)" unless
        ::Tessra.method_defined?(:open_design)
    end

    GEOMETRY_API = { "IfcProductHelper" => %i[show get_trans_ary],
                     "IfcExtrudedAreaSolidHelper" => %i[show get_polygon_mesh] }.freeze

    # Raises Error unless the loaded extension can display geometry.
    def require_geometry!
      missing = GEOMETRY_API.flat_map do |mod, methods|
        methods.reject { |m| Object.const_defined?(mod) && Object.const_get(mod).method_defined?(m) }
               .map { |m| "#{mod}##{m}" }
      end
      return if missing.empty?

      raise Error, "the loaded Tessra extension cannot evaluate geometry yet (missing #{missing.join(', ')})"
    end

    # Runs the block; an exception the extension raises (it raises the root
    # class Exception for failed model-server calls, which a plain rescue
    # does not catch) becomes an Error with +context+ in front. Interrupts,
    # exit and memory exhaustion pass through.
    def guard(context)
      yield
    rescue Error, SignalException, SystemExit, NoMemoryError
      raise
    rescue Exception => e # rubocop:disable Lint/RescueException
      raise Error, "#{context}: #{detail_of(e)}"
    end

    # What went wrong, in one line: the model server's own description of a
    # failed call where it gave one, else the exception's message.
    def detail_of(error)
      description = error.description if error.respond_to?(:description)
      return description.lines.first.to_s.strip if description && !description.strip.empty?

      detail = error.message.lines.first.to_s.strip
      detail += " (#{error.class})" if error.is_a?(StandardError) && !error.instance_of?(RuntimeError)
      detail
    end
  end
end
