# frozen_string_literal: true

require_relative "errors"
require_relative "units"

module TessraCLI
  # What the first bytes of a file say about it, read before the model is
  # opened so that a missing file and files that are plainly something else
  # (an archive, ifcXML) get a message of their own. Whether a file is a
  # STEP file, and which schema it names, is the reader's to say.
  module FileCheck
    SCHEMAS = %w[IFC4 IFC2X3 IFC2X2_FINAL IFC2X_FINAL IFC20_LONGFORM].freeze
    HEAD_BYTES = 512
    # How far into the file the schema's name is looked for, only to name it
    # when the reader serves no such schema.
    SCHEMA_BYTES = 64 * 1024

    module_function

    # Raises Error with the reason the file cannot be an IFC model.
    def check(path)
      raise Error, "#{path}: no such file" unless File.exist?(path)
      raise Error, "#{path}: is a directory, not a model file" if File.directory?(path)
      raise Error, "#{path}: cannot read the file (permission denied)" unless File.readable?(path)

      head = File.open(path, "rb") { |f| f.read(HEAD_BYTES) } || ""
      raise Error, "#{path}: the file is empty, not an IFC model" if head.empty?

      kind = foreign_kind(head)
      raise Error, "#{path}: not an IFC file (#{kind})" if kind
    end

    # The schema the header names (FILE_SCHEMA's first entry), or nil.
    def declared_schema(path)
      head = File.open(path, "rb") { |f| f.read(SCHEMA_BYTES) } || ""
      head.b[/FILE_SCHEMA\s*\(\s*\(\s*'([^']*)'/i, 1]
    end

    # Why a file the reader opened gave no design.
    def unsupported(path)
      name = declared_schema(path)
      return "#{path}: no FILE_SCHEMA in the header" unless name

      "#{path}: unsupported schema #{name} (Tessra reads #{SCHEMAS.join(', ')})"
    end

    # A short description of what the file is when it is plainly not a
    # STEP file, or nil.
    def foreign_kind(head)
      return "a zip archive (an .ifczip? unpack it first)" if head.start_with?("PK\x03\x04".b)
      return "a gzip archive (unpack it first)" if head.start_with?("\x1f\x8b".b)

      text = head.b.sub(/\A\xEF\xBB\xBF/n, "").lstrip
      return "an XML document (ifcXML is not read)" if text.start_with?("<?xml", "<")

      nil
    end
  end

  # An opened model: the extension's Design plus what the command needs to
  # know about it.
  class ModelFile
    attr_reader :path, :design, :schema

    def self.open(path)
      FileCheck.check(path)
      Extension.load!
      design = Extension.guard("#{path}: cannot open the model") { Tessra.new.open_design(File.expand_path(path)) }
      raise Error, FileCheck.unsupported(path) unless design

      new(path, design, design.schema_name)
    end

    def initialize(path, design, schema)
      @path = path
      @design = design
      @schema = schema
    end

    # The records of the file the reader left out: how many, and the first
    # +limit+ as [instance number, byte offset, line, reason].
    def skipped_count = @skipped_count ||= Extension.guard("reading the skipped records") { @design.skipped_count }

    def skipped_records(limit)
      return [] if skipped_count.zero?

      Extension.guard("reading the skipped records") { @design.skipped_records(limit) }
    end

    # The start of the record at +offset+, on one line, to show what was
    # left out.
    def excerpt(offset, max = 70)
      text = File.open(@path, "rb") do |f|
        f.seek(offset)
        f.read(max * 4) || ""
      end
      line = text.force_encoding(Encoding::UTF_8).scrub("?").split(";").first.to_s.gsub(/\s+/, " ")
      line.size > max ? "#{line[0, max - 1]}…" : line
    end

    DAMAGE_LISTED = 5

    # Warnings about a damaged or cut-short file: the count of records left
    # out and the first reasons; empty for a sound file.
    def damage_lines
      return [] if skipped_count.zero?

      lines = ["warning: #{@path} is damaged or cut short: #{skipped_count} record#{'s' if skipped_count != 1} " \
               "could not be read and #{skipped_count == 1 ? 'was' : 'were'} left out"]
      skipped_records(DAMAGE_LISTED).each do |id, _offset, line, reason|
        lines << "  line #{line}#{id.positive? ? " (##{id})" : ''}: #{reason}"
      end
      lines << "  … #{skipped_count - DAMAGE_LISTED} more (tessra info lists them)" if skipped_count > DAMAGE_LISTED
      lines
    end

    # The Ruby module of the model's schema classes (SCHEMA_IFC2X3), or nil.
    def schema_module
      name = "SCHEMA_#{@schema.to_s.upcase}"
      Object.const_defined?(name) ? Object.const_get(name) : nil
    end

    # Metres per model length unit (1.0 when none is declared).
    def metres
      @metres ||= begin
        metres_per_unit.first
      rescue Error
        1.0
      end
    end

    # The project's unit of a kind ("LENGTHUNIT"), described. When the
    # project does not give one (the IFC 2.0 tables do not decode
    # IfcProject's units), the file's only IfcUnitAssignment is asked.
    def unit(unit_type)
      Extension.guard("reading the #{unit_type}") do
        entity = @design.get_si_unit(unit_type) || lone_assignment_unit(unit_type)
        Units.describe_entity(entity)
      end
    end

    def lone_assignment_unit(unit_type)
      assignments = Extension.list(@design.find_objects("IfcUnitAssignment"))
      return nil unless assignments.size == 1 && assignments[0].respond_to?(:units)

      Extension.list(assignments[0].units).find do |u|
        u.respond_to?(:unit_type) && u.unit_type.to_s.casecmp?(unit_type)
      end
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

    # An aggregate value as an Array: the extension hands entity lists over
    # as Entities collections and other lists as Arrays; nil is empty.
    def list(value)
      case value
      when nil then []
      when Array then value
      else
        if value.respond_to?(:each)
          out = []
          value.each { |v| out << v }
          out
        else
          [value]
        end
      end
    end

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
