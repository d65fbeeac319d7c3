require_relative "geometry_test_support"

# Design#each_mesh and IfcProductHelper#mesh: the geometry kernel's meshes on
# the sample house and on small models written here, the way runs end early,
# and designs of another model server.
class TestKernelMeshes < Minitest::Test
  include GeometryTestSupport

  HOUSE = File.join(TessraTestHelper::SOURCE_DIR, "samples", "house.ifc")

  # A 1 m cube wall body shared by `count` walls; wall #100 has a placement
  # that refers to itself and cannot be meshed.
  def walls(count)
    lines = [
      "#1=IFCCARTESIANPOINT((0.,0.,0.));", "#2=IFCDIRECTION((0.,0.,1.));",
      "#3=IFCAXIS2PLACEMENT3D(#1,$,$);", "#4=IFCLOCALPLACEMENT($,#3);",
      "#5=IFCCARTESIANPOINT((0.5,0.5));", "#6=IFCAXIS2PLACEMENT2D(#5,$);",
      "#7=IFCRECTANGLEPROFILEDEF(.AREA.,$,#6,1.,1.);", "#8=IFCEXTRUDEDAREASOLID(#7,#3,#2,1.);",
      "#9=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#3,$);",
      "#10=IFCSHAPEREPRESENTATION(#9,'Body','SweptSolid',(#8));",
      "#11=IFCPRODUCTDEFINITIONSHAPE($,$,(#10));",
      "#12=IFCBUILDINGSTOREY('0storey0000000000000000',$,'S',$,$,#4,$,$,.ELEMENT.,0.);",
      "#99=IFCLOCALPLACEMENT(#99,#3);",
      "#100=IFCWALL('0broken000000000000000',$,'W',$,$,#99,#11,$);"
    ]
    count.times { |i| lines << "##{1000 + i}=IFCWALL('w#{i}',$,'W',$,$,#4,#11,$);" }
    lines
  end

  def native_threads
    Dir.children("/proc/self/task").size
  end

  # Column-major 4x4 affine matrices.
  def apply(m, p) = (0..2).map { |r| m[r] * p[0] + m[4 + r] * p[1] + m[8 + r] * p[2] + m[12 + r] }

  def affine_inverse(m)
    require "matrix"
    l = Matrix.build(3) { |r, c| m[4 * c + r] }.inverse
    t = l * Vector[m[12], m[13], m[14]]
    (0..2).flat_map { |c| [l[0, c], l[1, c], l[2, c], 0.0] } + [-t[0], -t[1], -t[2], 1.0]
  end

  def test_every_product_with_a_body_is_meshed_or_reported
    design = GeometryTestSupport.open_path(HOUSE, self)
    expected = []
    design.find_objects("IfcProduct").each do |e|
      next if e.representation.nil? || e.is_a?(SCHEMA_IFC2X3::IfcOpeningElement) || e.is_a?(SCHEMA_IFC2X3::IfcSpace)
      expected << e.p21_id
    end
    ids = []
    mapped = Hash.new { |h, k| h[k] = [] }
    run = design.each_mesh do |mesh|
      ids << mesh.id
      mapped[mesh.map_id] << [mesh.map_transform, mesh.positions.unpack("e*").each_slice(3).to_a] if mesh.map_id
      n = mesh.vertex_count
      assert_equal [n * 12, n * 12], [mesh.positions.bytesize, mesh.normals.bytesize]
      assert_equal Encoding::BINARY, mesh.positions.encoding
      indices = mesh.indices.unpack("V*")
      assert_equal mesh.triangle_count * 3, indices.size
      assert indices.all? { |i| i < n }, "index beyond the vertices of ##{mesh.id}"
      assert_equal indices.size, mesh.colour_ranges.sum(&:index_count)
      assert_operator mesh.volume, :>, 0, "##{mesh.id}" if mesh.closed?
      low, high = mesh.bounds
      assert mesh.positions.unpack("e*").each_slice(3).all? { |p| (0..2).all? { |k| p[k].between?(low[k] - 1e-4, high[k] + 1e-4) } }
      assert_equal mesh.id, mesh.product.p21_id
    end
    assert_equal expected.sort, (ids + run.failures.map(&:id)).sort
    assert_equal ids.sort, ids, "ascending product order"
    # Products of one representation map: each one's placement carries the
    # first one's vertices, taken back into the map, onto its own.
    (first_t, first_pts), *others = mapped.values.max_by(&:size)
    refute_empty others, "the house's windows share no map"
    back = affine_inverse(first_t)
    others.each do |t, pts|
      first_pts.zip(pts).each { |p, q| apply(t, apply(back, p)).zip(q).each { |a, b| assert_in_delta b, a, 1e-4 } }
    end
    assert_equal [expected.size, ids.size], [run.total, run.meshed]

    # One product alone gives the same mesh, and its product is the receiver.
    wall = entity(design, ids.first)
    single = wall.mesh
    assert_same wall, single.product
    assert_equal design.each_mesh.first.indices, single.indices
  end

  def test_failures_are_reported_and_enumerator_without_block
    with_model_text("walls.ifc", walls(3)) do |design|
      failures = []
      enum = design.each_mesh(failures: failures, threads: 2)
      assert_kind_of Enumerator, enum
      meshes = with_gc_level { enum.to_a }
      full_gc
      assert_equal [1000, 1001, 1002], meshes.map { |m| m.product.p21_id }
      assert_equal [[100, "IfcWall"]], failures.map { |f| [f.id, f.type] }
      assert_match(/cyclic/, failures[0].reason)

      error = assert_raises(Tessra::MeshError) { entity(design, 100).mesh }
      assert_equal 100, error.failure.id
      assert_match(/\A#100 \(IfcWall\): /, error.message)
      assert_nil entity(design, 12).mesh, "a storey without a representation has no mesh"
      shifted = entity(design, 1000).mesh(origin: [1, 2, 3])
      assert_equal [[0.0, 0.0, 0.0], [1.0, 1.0, 1.0]], shifted.bounds, "bounds stay in world coordinates"
      coords = shifted.positions.unpack("e*").each_slice(3).to_a.transpose
      assert_equal [[-1.0, -2.0, -3.0], [0.0, -1.0, -2.0]], [coords.map(&:min), coords.map(&:max)]
      assert_raises(ArgumentError) { design.each_mesh(types: "IfcWal") { nil } }
    end
  end

  def test_block_exceptions_break_and_interrupts_stop_the_workers
    with_model_text("many.ifc", walls(20000)) do |design|
      Thread.new { nil }.join # Ruby keeps a finished thread's native thread for the next one
      before = native_threads
      assert_raises(RuntimeError) { design.each_mesh(threads: 2) { raise "stop" } }
      assert_equal before, native_threads
      assert_equal 1000, design.each_mesh(threads: 2) { |m| break m.id }
      assert_equal before, native_threads

      calls = []
      progress = lambda do |done, total|
        calls << [done, total]
        raise Interrupt if done.positive?
      end
      assert_raises(Interrupt) { design.each_mesh(progress: progress) { sleep 0.001 } }
      assert_equal [0, 20001], calls.first
      assert_equal before, native_threads

      started = Queue.new
      runner = Thread.new { design.each_mesh(threads: 2) { |_| started << true } }
      runner.report_on_exception = false
      started.pop
      runner.raise(Interrupt)
      assert_raises(Interrupt) { runner.join }
      assert_equal before, native_threads
    end
  end
end

# A design of another model server (the scripted test server) has no model
# the kernel can read.
class TestKernelMeshesOtherServer < Minitest::Test
  include ScriptedServerTest

  def test_design_of_another_server_raises_clearly
    design, = open_scripted_design
    error = assert_raises(Tessra::MeshError) { design.each_mesh { nil } }
    assert_match(/own model server/, error.message)
  end
end
