require_relative "geometry_test_support"

# each_void and each_fill walk the void and fill relationships backwards.
class TestGeometryOpenings < Minitest::Test
  include GeometryTestSupport

  def design
    open_model("display.ifc")
  end

  def collect(receiver, method)
    list = []
    result = receiver.public_send(method) { |e| list << e }
    [result, list]
  end

  def test_each_void_yields_the_openings
    wall = entity(design, 110)
    result, openings = collect(wall, :each_void)
    assert_same wall, result
    assert_equal [111, 112], openings.map(&:p21_id)
    openings.each { |o| assert_instance_of SCHEMA_IFC2X3::IfcOpeningElement, o }
  end

  def test_each_fill_yields_doors_and_windows
    result, fillings = collect(entity(design, 111), :each_fill)
    assert_equal 111, result.p21_id
    assert_equal [[SCHEMA_IFC2X3::IfcDoor, 115], [SCHEMA_IFC2X3::IfcDoor, 136]],
                 fillings.map { |f| [f.class, f.p21_id] }
    assert_equal [117], collect(entity(design, 112), :each_fill)[1].map(&:p21_id)
  end

  def test_nothing_to_yield
    opening = entity(design, 119)
    assert_same opening, opening.each_fill # no block needed when nothing is yielded
    wall = entity(design, 100)
    assert_same wall, wall.each_void
  end

  def test_arguments_blocks_and_breaks
    wall = entity(design, 110)
    assert_raises(ArgumentError) { wall.each_void(1) }
    assert_raises(LocalJumpError) { wall.each_void }
    assert_equal :first, wall.each_void { break :first }
    assert_raises(KeyError) { wall.each_void { raise KeyError } }
    assert_raises(TypeError) { wall.class.allocate.each_void { nil } }
  end
end
