# frozen_string_literal: true

# Shared set-up of the command's tests. The pure parts (writers,
# triangulation, units, progress, arguments, the sample generator) need
# nothing but Ruby; the tests that read models need the Tessra extension on
# the load path (ruby -I BUILD/ruby) and skip, saying why, while it is
# missing or cannot yet do what they need.
require "minitest/autorun"
require "tmpdir"
require "stringio"
require "fileutils"

ROOT = File.expand_path("../..", __dir__)
$LOAD_PATH.unshift(File.join(ROOT, "lib")) unless $LOAD_PATH.include?(File.join(ROOT, "lib"))
require "tessra/cli/main"
require "tessra/cli/glb_writer"
require "tessra/cli/obj_writer"
require "tessra/cli/svg_plan"
require "tessra/cli/units"
require "tessra/cli/model_file"
require "tessra/cli/kernel_meshes"
require "tessra/cli/safe_output"
require_relative "glb_reader"
require_relative "fake_kernel"

module CliTestHelper
  SAMPLE = File.join(ROOT, "samples", "house.ifc")
  SHARED_SAMPLES = File.expand_path("../shared/ifc-samples", ROOT)

  # Why the extension cannot run the model tests, or nil when it can.
  # +methods+ are [module name, method] pairs the test relies on.
  def self.extension_gap(methods = [])
    unless defined?(@load_error)
      @load_error = begin
        require "tessra"
        nil
      rescue LoadError => e
        "the Tessra extension is not on the load path (#{e.message}); run with ruby -I BUILD/ruby"
      end
    end
    return @load_error if @load_error

    missing = methods.reject do |mod, meth|
      Object.const_defined?(mod) && Object.const_get(mod).method_defined?(meth)
    end
    return "the Tessra extension lacks #{missing.map { |m, x| "#{m}##{x}" }.join(', ')}" unless missing.empty?

    nil
  end

  MODEL_API = [%w[Tessra open_design], %w[Design find_objects], %w[Design get_si_unit], %w[Entity type],
               %w[Entities each]].freeze
  # What the fake kernel needs to place its boxes.
  GEOMETRY_API = MODEL_API + [%w[IfcProductHelper get_trans_ary], %w[Entity get_inverse]].freeze

  def skip_unless_extension(api = GEOMETRY_API)
    gap = CliTestHelper.extension_gap(api)
    skip(gap) if gap
  end

  # Runs the command in-process; returns [status, stdout, stderr]. Meshes
  # come from +meshes+ (a Proc from Design to mesh source), by default the
  # fake kernel's boxes in metres of the sample's millimetres.
  def tessra(*args, meshes: ->(design) { @fake = FakeKernel.new(design, 0.001) })
    out = StringIO.new
    err = StringIO.new
    status = TessraCLI::Main.run(args.map(&:to_s), out: out, err: err, meshes: meshes)
    [status, out.string, err.string]
  end

  def tmp_path(name)
    @tmp ||= Dir.mktmpdir("tessra-cli-test")
    File.join(@tmp, name)
  end

  def teardown
    FileUtils.rm_rf(@tmp) if @tmp
    super
  end

  # A mesh record as the kernel adapter hands it on: a closed axis-aligned
  # box, wound outwards, one colour per range given ([first, count, rgba]).
  def box_record(min, max, id: 1, ranges: nil)
    x0, y0, z0 = min
    x1, y1, z1 = max
    pts = [[x0, y0, z0], [x1, y0, z0], [x1, y1, z0], [x0, y1, z0], [x0, y0, z1], [x1, y0, z1], [x1, y1, z1], [x0, y1, z1]]
    ranges ||= [[0, 36, [0.5, 0.5, 0.5, 1.0]]]
    TessraCLI::KernelMeshes::Record.new(
      id: id, type: "IfcWall", global_id: "g#{id}", name: "box #{id}", positions: pts.flatten.pack("e*"),
      normals: ([0.0, 0.0, 1.0] * 8).pack("e*"), indices: FakeKernel::TRIS.pack("V*"),
      ranges: ranges.map { |f, n, c| TessraCLI::KernelMeshes::Range.new(f, n, c, 0) },
      volume: 1.0, closed: true, warnings: [], boolean_fallbacks: 0
    )
  end
end
