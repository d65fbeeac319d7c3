# frozen_string_literal: true

require "json"
require_relative "model_file"
require_relative "record_scan"
require_relative "units"

module TessraCLI
  # `tessra info MODEL.ifc`: what a model holds, gathered into one Hash
  # (printed as text, or as JSON with --json).
  class Info
    UNIT_TYPES = { "LENGTHUNIT" => "length", "PLANEANGLEUNIT" => "plane angle", "AREAUNIT" => "area",
                   "VOLUMEUNIT" => "volume" }.freeze
    HEADER_FIELDS = {
      "name" => :name, "time_stamp" => :file_time_stamp, "author" => :file_author,
      "organization" => :file_organization, "originating_system" => :file_originating_system,
      "preprocessor_version" => :file_preprocessor_version, "authorization" => :file_authorization,
      "description" => :file_description, "implementation_level" => :file_implementation_level
    }.freeze
    SKIPPED_LISTED = 20

    # +progress+ makes a Progress for a number of items (or is nil).
    def initialize(model, progress: nil)
      @model = model
      @progress = progress
    end

    def report
      design = @model.design
      counts, ids, foreign = census
      products = product_census
      skipped = skipped_records(ids, foreign)
      {
        "file" => @model.path,
        "schema" => @model.schema,
        "header" => HEADER_FIELDS.transform_values { |m| clean(Extension.guard("reading the header") { design.send(m) }) },
        "units" => UNIT_TYPES.keys.to_h { |t| [t, Units.label(@model.unit(t))] },
        "instances" => counts.values.sum,
        "types" => counts.sort_by { |t, n| [-n, t] }.to_h,
        "products" => products,
        "skipped" => { "count" => skipped.size,
                       "records" => skipped.first(SKIPPED_LISTED).map do |r|
                         { "id" => r.id, "offset" => r.offset, "text" => RecordScan.excerpt(@model.path, r.offset) }
                       end }
      }
    end

    # Instance counts by exact type, the instance numbers the model has and
    # the (upper-cased) types foreign to the schema.
    # Instances are fetched one by one so that one the extension cannot
    # wrap (its type is not defined by the design's schema: the extension
    # raises NameError naming it) is counted under that name instead of
    # ending the walk. Instance numbers come from the OID ("#n"), which
    # holds numbers beyond 32 bits too.
    def census
      counts = Hash.new(0)
      ids = {}
      foreign = {}
      all = @model.design.find_objects("*")
      total = all.count
      bar = @progress&.call(total)
      total.times do |i|
        bar&.advance
        e = begin
          all[i]
        rescue NameError => error
          raise unless foreign_type_error?(error)

          counts[error.name.to_s] += 1
          foreign[error.name.to_s.upcase] = true
          next
        end
        next unless e

        counts[e.type] += 1
        ids[e.oid[/\A#(\d+)\z/, 1].to_i] = true
      end
      bar&.finish
      [counts, ids, foreign]
    end

    # The NameError of wrapping an instance whose type the schema module
    # lacks.
    def foreign_type_error?(error)
      error.receiver.is_a?(Module) && error.receiver.name.to_s.start_with?("SCHEMA_") && !error.name.nil?
    rescue ArgumentError
      false
    end

    # Products with and without a representation, in all and by type.
    def product_census
      by_type = Hash.new { |h, k| h[k] = { "with_shape" => 0, "without_shape" => 0 } }
      @model.design.find_objects("IfcProduct").each do |p|
        next unless p

        shaped = p.respond_to?(:representation) ? !p.representation.nil? : false
        by_type[p.type][shaped ? "with_shape" : "without_shape"] += 1
      end
      {
        "with_shape" => by_type.values.sum { |v| v["with_shape"] },
        "without_shape" => by_type.values.sum { |v| v["without_shape"] },
        "by_type" => by_type.sort.to_h
      }
    end

    # Records of the file that the model does not have: those the reader
    # skipped because it could not parse them. Instances of types foreign to
    # the schema are in the model, though not as typed entities.
    def skipped_records(ids, foreign)
      RecordScan.records(@model.path).reject { |r| ids.key?(r.id) || foreign.key?(r.keyword.upcase) }
    end

    def clean(value)
      case value
      when String then value.scrub("?")
      when Array then value.map { |v| clean(v) }
      else value
      end
    end

    def self.render_text(info, top: 30)
      out = +""
      out << "file     #{info['file']}\n"
      out << "schema   #{info['schema']}\n"
      out << "\nheader\n"
      info["header"].each do |k, v|
        value = (v.is_a?(Array) ? v.join("; ") : v.to_s).gsub(/\s+/, " ").strip
        out << format("  %-21s %s\n", k.tr("_", " "), value) unless value.empty?
      end
      out << "\nunits\n"
      info["units"].each { |k, v| out << format("  %-21s %s\n", UNIT_TYPES.fetch(k, k), v) }
      types = info["types"]
      out << "\ninstances  #{info['instances']} of #{types.size} types\n"
      shown = top.positive? ? types.first(top) : types.to_a
      shown.each { |t, n| out << format("  %8d  %s\n", n, t) }
      out << format("  %8s  (%d more types: --top 0 lists all)\n", "…", types.size - shown.size) if shown.size < types.size
      pr = info["products"]
      out << "\nproducts  #{pr['with_shape']} with shape, #{pr['without_shape']} without\n"
      pr["by_type"].each do |t, c|
        out << format("  %-32s %6d with  %6d without\n", t, c["with_shape"], c["without_shape"])
      end
      sk = info["skipped"]
      out << "\nskipped instances  #{sk['count']}"
      out << (sk["count"].zero? ? " (every record of the file was read)\n" : "\n")
      sk["records"].each { |r| out << format("  #%-8d at byte %-10d %s\n", r["id"], r["offset"], r["text"]) }
      out << "  … #{sk['count'] - sk['records'].size} more\n" if sk["count"] > sk["records"].size
      out
    end

    def self.render_json(info) = JSON.pretty_generate(info) + "\n"
  end
end
