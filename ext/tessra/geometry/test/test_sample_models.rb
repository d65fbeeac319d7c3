require_relative "geometry_test_support"

# On the shared sample files: every product's show runs without error, every
# mesh it draws is finite, and every product's placement chain evaluates.
class TestGeometrySampleModels < Minitest::Test
  include GeometryTestSupport

  MESH_ITEMS = %w[IfcExtrudedAreaSolid IfcFacetedBrep IfcShellBasedSurfaceModel].freeze

  # Collects every mesh handed to draw_by_polygon_mesh while the block runs.
  def collecting_meshes
    meshes = []
    classes = schema_item_classes
    classes.each { |k| k.define_method(:draw_by_polygon_mesh) { |_a1, mesh, _a2, _a3| meshes << mesh } }
    yield meshes
  ensure
    classes.each { |k| k.remove_method(:draw_by_polygon_mesh) }
  end

  def schema_item_classes
    %w[SCHEMA_IFC2X3 SCHEMA_IFC2X2_FINAL SCHEMA_IFC2X_FINAL].flat_map do |schema|
      mod = Object.const_get(schema)
      MESH_ITEMS.select { |c| mod.const_defined?(c, false) }.map { |c| mod.const_get(c, false) }
    end
  end

  def finite_mesh?(mesh)
    mesh.all? { |face| face.all? { |loop| loop.all? { |pt| pt.all? { |v| v.is_a?(Float) && v.finite? } } } }
  end

  def test_every_product_shows_without_error
    files = shared_samples
    skip "no shared sample files" if files.empty?
    server = GeometryTestSupport.server(self)
    shown = 0
    collecting_meshes do |meshes|
      files.each do |path|
        design = begin
          server.open_design(path)
        rescue Exception => e # a file the reader cannot open is another suite's concern
          next if e.message.include?("method call failed")

          raise
        end
        next unless design # a schema Tessra does not serve

        meshes.clear
        design.find_objects("IfcProduct").each do |product|
          product.show
          product.get_trans_ary
          shown += 1
        end
        bad = meshes.reject { |m| finite_mesh?(m) }
        assert_empty bad, "meshes with non-finite coordinates in #{File.basename(path)}"
      end
    end
    assert_operator shown, :>, 0
  end
end
