# frozen_string_literal: true

require_relative "errors"

module TessraCLI
  # The one place where the command meets the geometry kernel's Ruby
  # surface. Everything else in the command works on the records defined
  # here, so that a change in the kernel's method names touches this file
  # only.
  #
  # What it expects of the extension (the surface docs/kernel.md
  # describes):
  # - Design#each_mesh(types:, exclude:, threads:, openings:, origin:,
  #   progress:) { |mesh| } yields Tessra::Mesh objects in ascending product
  #   order and returns a run (Tessra::MeshRun) whose #failures are the
  #   products that could not be meshed, each answering type, id (instance
  #   number) and reason; progress is called with (done, total);
  # - a Tessra::Mesh answers product (the Entity), id, type, positions and
  #   normals (packed little-endian float32 Strings, metres, world
  #   coordinates, z up, minus +origin+), indices (packed uint32 String),
  #   colour_ranges (per item: first_index, index_count, colour
  #   [r, g, b, a], item_id — Structs, or Arrays in that order; item_id
  #   is the representation item the triangles come from, for a mapped
  #   item the item inside the representation map, so that products
  #   mapping one representation show the same ids), bounds
  #   ([[xmin, ymin, zmin], [xmax, ymax, zmax]]), volume, closed?, warnings
  #   (Strings), boolean_fallbacks (Integer), and map_id / map_transform
  #   (the representation map an uncut mapped body shows and the matrix
  #   placing it, or nil).
  class KernelMeshes
    # One product's mesh, as the rest of the command sees it.
    # The product's GlobalId and Name are read once; the entity itself is
    # not kept (many products' wrappers cost more than their meshes).
    Record = Struct.new(:id, :type, :global_id, :name, :positions, :normals, :indices, :ranges, :volume,
                        :closed, :warnings, :boolean_fallbacks, :map_id, :map_transform, keyword_init: true) do
      def vertex_count = positions.bytesize / 12
      def triangle_count = indices.bytesize / 12
    end
    # A colour range: triangles [first_index, first_index + index_count)
    # of one representation item.
    Range = Struct.new(:first_index, :index_count, :rgba, :item_id)
    Failure = Struct.new(:type, :id, :reason)

    attr_reader :failures, :boolean_fallbacks

    # +design+ is the opened Design, or any object with the same each_mesh.
    # +progress+ makes a Progress for a number of products (or is nil); the
    # kernel is expected to call its progress Proc with (done, total).
    def initialize(design, types: nil, exclude: nil, threads: nil, openings: true, origin: nil, progress: nil)
      @design = design
      @progress = progress
      @options = { types: types, exclude: exclude, threads: threads, openings: openings, origin: origin }.compact
      @failures = []
      @boolean_fallbacks = 0
    end

    def self.available?(design) = design.respond_to?(:each_mesh)

    LISTED = 20

    # The run's account for standard error: the products that could not be
    # meshed, grouped by type and reason with their first instance numbers,
    # the boolean operations that fell back, and the products with warnings
    # among +records+.
    def summary_lines(records)
      lines = []
      unless @failures.empty?
        lines << "products the kernel could not mesh: #{@failures.size}"
        @failures.group_by { |f| [f.type, f.reason] }.sort_by { |_, l| -l.size }.first(LISTED).each do |(type, reason), l|
          ids = l.first(5).map { |f| "##{f.id}" }.join(" ")
          lines << "  #{l.size} × #{type}: #{reason} (#{ids}#{l.size > 5 ? ' …' : ''})"
        end
      end
      lines << "boolean operations that fell back (shape approximated): #{@boolean_fallbacks}" if @boolean_fallbacks.positive?
      warned = records.count { |r| !r.warnings.empty? }
      lines << "products with warnings: #{warned} (#{records.sum { |r| r.warnings.size }} warnings)" if warned.positive?
      lines
    end

    # Yields a Record per meshed product, in ascending product order.
    def each
      unless self.class.available?(@design)
        raise Error, "the loaded Tessra extension has no geometry kernel (Design#each_mesh is missing)"
      end

      bar = nil
      options = @options
      if @progress
        options = options.merge(progress: lambda do |done, total|
          bar ||= @progress.call(total)
          bar.advance(done - bar.done)
        end)
      end
      summary = Extension.guard("meshing the products") do
        @design.each_mesh(**options) do |mesh|
          record = to_record(mesh)
          @boolean_fallbacks += record.boolean_fallbacks
          yield record
        end
      end
      @failures = read_failures(summary)
    ensure
      bar&.finish
    end

    private

    def to_record(mesh)
      product = mesh.product
      Record.new(
        id: mesh.respond_to?(:id) ? mesh.id : product.p21_id, type: mesh.respond_to?(:type) ? mesh.type : product.type,
        global_id: product.global_id.to_s, name: product.name.to_s,
        positions: binary(mesh.positions), normals: binary(mesh.normals), indices: binary(mesh.indices),
        ranges: mesh.colour_ranges.map { |r| range(r) }, volume: mesh.volume.to_f, closed: mesh.closed?,
        warnings: Array(mesh.warnings).map(&:to_s), boolean_fallbacks: mesh.boolean_fallbacks.to_i,
        map_id: mesh.respond_to?(:map_id) ? mesh.map_id : nil,
        map_transform: mesh.respond_to?(:map_transform) ? mesh.map_transform : nil
      )
    end

    def binary(bytes) = bytes.encoding == Encoding::BINARY ? bytes : bytes.b

    def range(r)
      first, count, rgba, item = r.respond_to?(:first_index) ? [r.first_index, r.index_count, r.colour, r.item_id] : r
      Range.new(first.to_i, count.to_i, rgba.map(&:to_f), item)
    end

    def read_failures(summary)
      list = if summary.respond_to?(:failures) then summary.failures
             elsif @design.respond_to?(:mesh_failures) then @design.mesh_failures
             else []
             end
      list.map { |f| Failure.new(f.type.to_s, f.id.to_i, f.reason.to_s) }
    end
  end
end
