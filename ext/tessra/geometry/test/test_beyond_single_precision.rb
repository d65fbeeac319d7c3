require_relative "geometry_test_support"

# Models whose coordinates or lengths overflow single precision: every
# geometry result that would hold an infinity or a NaN raises RuntimeError
# instead of handing it to the script.
class TestGeometryBeyondSinglePrecision < Minitest::Test
  include GeometryTestSupport

  NOT_FINITE = "geometry result is not a finite number".freeze

  def model
    open_model("beyond_single_precision.ifc")
  end

  # [instance number, method, arguments]
  OVERFLOWING = [
    [30, :get_trans_ary], # a location beyond the float range
    [30, :get_location],
    [30, :get_actual_point, [0, 0, 0]],
    [30, :get_transport_triplet],
    [31, :get_location], # two finite locations whose sum is not
    [31, :get_actual_point, [1, 2, 3]],
    [31, :get_direction, [1, 0, 0], :finite], # a direction is not moved
    [31, :get_trans_ary, nil, :finite],       # nor is any placement by itself
    [14, :get_polygon_mesh],                  # a depth beyond the float range
    [15, :get_polygons],                      # a radius beyond it
    [16, :get_polygon_mesh],
    [20, :get_transport_triplet] # a context's world system
  ].freeze

  def test_results_beyond_single_precision_raise
    OVERFLOWING.each do |n, method, args, expect|
      e = entity(model, n)
      call = -> { args ? e.public_send(method, args) : e.public_send(method) }
      if expect == :finite
        assert_equal [], call.call.flatten.reject { |x| x.is_a?(Float) && x.finite? }, "##{n} #{method}"
      else
        error = assert_raises(RuntimeError, "##{n} #{method}") { call.call }
        assert_equal NOT_FINITE, error.message, "##{n} #{method}"
      end
    end
  end

  # The extruded solids of products #32 (deep) and #33 (wide), through
  # show with a block: the profile and the depth the block would get.
  def test_show_raises_before_the_block_gets_an_infinity
    [32, 33].each do |n|
      yielded = []
      error = assert_raises(RuntimeError, "##{n}") do
        entity(model, n).show { |item, _context| item.show(nil, nil) { |*values| yielded << values } }
      end
      assert_equal NOT_FINITE, error.message
      assert_empty yielded, "##{n}"
    end
  end

  def test_trans_vector_whose_sum_overflows_raises
    product = entity(model, 30)
    error = assert_raises(RuntimeError) { product.trans_vector(nil, nil, [3.0e38, 0, 0], [3.0e38, 0, 0]) }
    assert_equal NOT_FINITE, error.message
    assert_equal [6.0, 0.0, 0.0], product.trans_vector(nil, nil, [3.0, 0, 0], [3.0, 0, 0])
  end
end
