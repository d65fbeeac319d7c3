# frozen_string_literal: true

require "tessra/cli/transform"

# Stands in for the geometry kernel's Design#each_mesh in the command's
# tests while the kernel is not built in: every product with a shape gets
# a closed box, 1 m square and 3 m high, at its placement (in metres, the
# run's origin taken off), two colour ranges (the lower and the upper half
# of its triangles), and IfcColumns fail with a reason. Windows show one
# representation map (the box at their placement). Used by the tests only.
class FakeKernel
  Mesh = Struct.new(:product, :id, :type, :positions, :normals, :indices, :colour_ranges, :bounds, :volume,
                    :warnings, :boolean_fallbacks, :map_id, :map_transform) do
    def closed? = true
  end
  ColourRange = Struct.new(:first_index, :index_count, :colour, :item_id)
  Failure = Struct.new(:type, :id, :reason)
  Run = Struct.new(:total, :meshed, :failures, :threads)

  BOX = [[0, 0, 0], [1, 0, 0], [1, 1, 0], [0, 1, 0], [0, 0, 3], [1, 0, 3], [1, 1, 3], [0, 1, 3]].freeze
  TRIS = [0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7].freeze

  attr_reader :calls

  def initialize(design, scale)
    @design = design
    @scale = scale
    @calls = []
  end

  def method_missing(name, *args, &block) = @design.public_send(name, *args, &block)
  def respond_to_missing?(name, all = false) = @design.respond_to?(name, all)

  def each_mesh(types: nil, exclude: nil, threads: nil, openings: true, origin: nil, progress: nil)
    @calls << { types: types, exclude: exclude, threads: threads, openings: openings, origin: origin }
    origin ||= [0.0, 0.0, 0.0]
    products = []
    @design.find_objects("IfcProduct").each { |p| products << p if p&.representation && wanted?(p, types, exclude) }
    failures = []
    products.sort_by(&:p21_id).each_with_index do |p, i|
      progress&.call(i + 1, products.size)
      if p.type == "IfcColumn"
        failures << Failure.new(p.type, p.p21_id, "test failure")
        next
      end
      at = TessraCLI::Transform.from_trans_ary(p.get_trans_ary).apply([0.0, 0.0, 0.0]).map { |c| c * @scale }
      pts = BOX.map { |b| [b[0] + at[0] - origin[0], b[1] + at[1] - origin[1], b[2] + at[2] - origin[2]] }
      yield Mesh.new(p, p.p21_id, p.type, pts.flatten.pack("e*"), ([0.0, 0.0, 1.0] * 8).pack("e*"), TRIS.pack("V*"),
                     [ColourRange.new(0, 18, [0.8, 0.2, 0.2, 1.0], 1), ColourRange.new(18, 18, [0.2, 0.2, 0.8, 0.5], 2)],
                     [pts.min, pts.max], 3.0, [], 0, *window_map(p, at))
    end
    Run.new(products.size, products.size - failures.size, failures, threads || 1)
  end

  private

  def window_map(product, at)
    return [nil, nil] unless product.type == "IfcWindow"

    [1, [1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, *at, 1.0]]
  end

  def wanted?(p, types, exclude)
    return false if types.nil? && %w[IfcOpeningElement IfcSpace].include?(p.type)
    return false if types && types.none? { |t| p.is_subclass_of?(t) }

    !(exclude || []).any? { |t| p.is_subclass_of?(t) }
  end
end
