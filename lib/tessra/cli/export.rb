# frozen_string_literal: true

require_relative "model_file"
require_relative "shapes"
require_relative "mesh"
require_relative "progress"

module TessraCLI
  # Walks every product of a model, collects its body geometry and hands it
  # to a writer (glTF, OBJ or the SVG plan), keeping the account that the
  # command prints afterwards: what was written, what was approximated, and
  # what could not be exported and why.
  class GeometryWalk
    DEFAULT_SKIP = %w[IfcOpeningElement IfcSpace].freeze
    LISTED = 20

    Problem = Struct.new(:type, :global_id, :name, :reason)

    attr_reader :exported, :without_shape, :missing, :failed, :unsupported, :notes, :total, :warnings

    def initialize(model, skip: DEFAULT_SKIP, progress: nil)
      @model = model
      @skip = skip
      @progress = progress
      @exported = 0
      @without_shape = 0
      @missing = []
      @failed = []
      @unsupported = Hash.new { |h, k| h[k] = { items: 0, products: 0 } }
      @notes = Hash.new(0)
      @warnings = []
    end

    # Yields type, GlobalId, Name and the ProductShape of each product that
    # has a representation.
    def each_shape
      scale, warning = @model.metres_per_unit
      @warnings << warning if warning
      Extension.require_geometry!
      ShapeHooks.install
      collector = ShapeCollector.new(scale)
      products = Extension.guard("listing the products") { @model.products(skip: @skip) }
      @total = products.size
      bar = @progress&.call(products.size)
      products.each do |type, product|
        walk_one(collector, type, product) { |*args| yield(*args) }
        bar&.advance
      end
    ensure
      bar&.finish
    end

    # Yields every product shape as a triangle Mesh instead.
    def each_mesh
      each_shape do |type, gid, name, shape|
        mesh = Mesh.new
        shape.solids.each { |faces| mesh.add_solid(faces) }
        yield type, gid, name, mesh, shape
      end
    end

    def summary_lines
      lines = []
      @warnings.each { |w| lines << "warning: #{w}" }
      @notes.each { |text, n| lines << "approximated in #{n} product#{'s' if n != 1}: #{text}" }
      unless @unsupported.empty?
        lines << "geometry kinds not supported (counted, not exported):"
        @unsupported.sort_by { |k, v| [-v[:items], k] }.each do |kind, v|
          lines << format("  %-44s %5d item%s in %d product%s", kind, v[:items], v[:items] == 1 ? "" : "s",
                          v[:products], v[:products] == 1 ? "" : "s")
        end
      end
      list_problems(lines, @missing, "products with a shape but no exported geometry")
      list_problems(lines, @failed, "products that failed")
      lines
    end

    private

    def walk_one(collector, type, product)
      gid = name = nil
      Extension.guard("product") do
        gid = product.global_id.to_s
        name = product.name.to_s
      end
      unless product.respond_to?(:representation) && product.representation
        @without_shape += 1
        return
      end

      shape = Extension.guard("#{type} #{gid}") { collector.collect(product) }
      shape.notes.each { |n| @notes[n] += 1 }
      shape.unsupported.each do |kind, n|
        @unsupported[kind][:items] += n
        @unsupported[kind][:products] += 1
      end
      if shape.empty?
        reason = shape.unsupported.keys.join(", ")
        if reason.empty?
          reps = shape.representations.uniq
          reason = "no body representation (#{reps.empty? ? 'no representations' : "has #{reps.join(', ')}"})"
        end
        @missing << Problem.new(type, gid, name, reason)
        return
      end
      @exported += 1
      yield type, gid, name, shape
    rescue Error => e
      @failed << Problem.new(type, gid, name, e.message)
    end

    def list_problems(lines, list, heading)
      return if list.empty?

      lines << "#{heading}: #{list.size}"
      list.first(LISTED).each do |p|
        label = [p.type, p.global_id, p.name].reject { |s| s.to_s.empty? }.join(" ").gsub(/\s+/, " ")
        lines << "  #{label}: #{p.reason}"
      end
      lines << "  … #{list.size - LISTED} more" if list.size > LISTED
    end
  end
end
