# frozen_string_literal: true

require "json"
require_relative "model_file"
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
      counts = census
      products = product_census
      {
        "file" => @model.path,
        "schema" => @model.schema,
        "header" => HEADER_FIELDS.transform_values { |m| clean(Extension.guard("reading the header") { design.send(m) }) },
        "units" => UNIT_TYPES.keys.to_h { |t| [t, Units.label(@model.unit(t))] },
        "instances" => counts.values.sum,
        "types" => counts.sort_by { |t, n| [-n, t] }.to_h,
        "products" => products,
        "skipped" => { "count" => @model.skipped_count,
                       "records" => @model.skipped_records(SKIPPED_LISTED).map do |id, offset, line, reason|
                         { "id" => id, "offset" => offset, "line" => line, "reason" => reason,
                           "text" => @model.excerpt(offset) }
                       end }
      }
    end

    # Instance counts by exact type, for the types present in the file;
    # types foreign to the schema are counted by the name the file writes.
    def census
      design = @model.design
      names = Extension.guard("listing the types") { design.entity_type_names(0) }
      @classes = names.to_h { |name| [name, schema_class(name)] }
      bar = @progress&.call(names.size)
      counts = exact_counts(names) do |name|
        bar&.advance
        Extension.guard("counting #{name}") { design.count_entities(name) }
      end
      bar&.finish
      @counts = counts.select { |_, n| n.positive? }
    end

    # Products with and without a representation, in all and by type:
    # the server finds the products whose Representation is unset.
    def product_census
      census unless @counts
      product = schema_class("IfcProduct")
      types = @counts.keys.select { |t| product && @classes[t] && @classes[t] <= product }
      without = exact_counts(types) do |t|
        Extension.guard("finding products without shape") do
          @model.design.find_objects_by_value(t, "Representation", nil, 0).count
        end
      end
      by_type = types.sort.to_h do |t|
        [t, { "with_shape" => @counts[t] - without[t], "without_shape" => without[t] }]
      end
      {
        "with_shape" => by_type.values.sum { |v| v["with_shape"] },
        "without_shape" => by_type.values.sum { |v| v["without_shape"] },
        "by_type" => by_type
      }
    end

    # Exact counts from counts that include subtypes (the block answers
    # one for a type name): most derived types first, each type's count
    # less the exact counts of its present subtypes.
    def exact_counts(names)
      with_subtypes = names.to_h { |name| [name, yield(name)] }
      exact = {}
      names.sort_by { |name| -(@classes[name]&.ancestors&.size || 0) }.each do |name|
        own = @classes[name]
        below = own ? exact.sum { |other, n| @classes[other]&.<(own) ? n : 0 } : 0
        exact[name] = with_subtypes[name] - below
      end
      exact
    end

    def schema_class(name)
      mod = @model.schema_module
      mod&.const_defined?(name, false) ? mod.const_get(name, false) : nil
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
      sk["records"].each do |r|
        out << format("  #%-8d line %-8d %s: %s\n", r["id"], r["line"], r["reason"], r["text"])
      end
      out << "  … #{sk['count'] - sk['records'].size} more\n" if sk["count"] > sk["records"].size
      out
    end

    def self.render_json(info) = JSON.pretty_generate(info) + "\n"
  end
end
