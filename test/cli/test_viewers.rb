# frozen_string_literal: true

require_relative "cli_test_helper"
require_relative "../../samples/make_house"
require "cgi"
require "json"
require "open3"
require "uri"
require "tmpdir"
require "fileutils"

# What viewers make of the outputs: the Khronos glTF validator (the npm
# package gltf-validator, installed into test/cli/node_modules on first use
# when Node.js and npm are present), headless Chromium rendering the plan,
# and three.js (npm package three) drawing the .glb in headless Chromium.
# Each test skips, saying why, when its tool is not available.
class TestViewers < Minitest::Test
  include CliTestHelper

  HERE = __dir__

  # External tools run without the sanitizer runtime that the test process
  # may have preloaded (it is meant for the extension, and hangs Chromium).
  TOOL_ENV = { "LD_PRELOAD" => nil, "ASAN_OPTIONS" => nil, "UBSAN_OPTIONS" => nil }.freeze

  # Why the npm package +name+ (one of package.json's devDependencies)
  # cannot be used, or nil once it is in node_modules.
  def self.npm_gap(name)
    @npm_gaps ||= {}
    return @npm_gaps[name] if @npm_gaps.key?(name)

    @npm_gaps[name] =
      if !system(TOOL_ENV, "node --version", out: File::NULL, err: File::NULL)
        "Node.js is not installed"
      elsif File.directory?(File.join(HERE, "node_modules", name))
        nil
      elsif !system(TOOL_ENV, "npm --version", out: File::NULL, err: File::NULL)
        "npm is not installed"
      else
        _, err, st = Open3.capture3(TOOL_ENV, "npm", "install", "--no-audit", "--no-fund", "--loglevel=error", chdir: HERE)
        st.success? ? nil : "npm could not install #{name}: #{err.lines.last(3).join.strip}"
      end
  end

  def validate(*files)
    gap = self.class.npm_gap("gltf-validator")
    skip gap if gap

    out, err, st = Open3.capture3(TOOL_ENV, "node", File.join(HERE, "validate_gltf.js"), *files)
    assert st.success?, err
    out.lines.map { |l| JSON.parse(l) }
  end

  def assert_valid(report)
    assert_equal 0, report["errors"], "#{report['file']}:\n#{report['messages'].join("\n")}"
  end

  def test_written_glb_passes_the_validator
    path = tmp_path("boxes.glb")
    w = TessraCLI::GlbWriter.new(model_name: "boxes")
    wall = w.add_mesh(box_record([0, 0, 0], [4, 0.3, 2.8], ranges: [[0, 18, [1, 0, 0, 1]], [18, 18, [0, 0, 1, 0.3]]]))
    big = box_record([0, 0, 0], [1, 1, 1])
    big.positions = Array.new(70_000) { |i| [i * 0.001, (i % 7) * 0.1, 0.0] }.flatten.pack("e*")
    big.normals = ([0.0, 0.0, 1.0] * 70_000).pack("e*")
    big.indices = Array.new(69_998) { |i| [i, i + 1, i + 2] }.flatten.pack("V*")
    big.ranges = []
    slab = w.add_mesh(big)
    tree = [{ name: "storey", extras: { "name" => "EG" },
              children: [{ name: "wall", mesh: wall },
                         { name: "copy", mesh: wall, matrix: [0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 5, 5, 0, 1] }] },
            { name: "outside", children: [{ name: "slab", mesh: slab }] }]
    File.binwrite(path, w.to_glb(tree, root_extras: { "offset" => [1.0, 2.0, 3.0] }, translation: [1.0, 2.0, 3.0]))
    empty = tmp_path("empty.glb")
    File.binwrite(empty, TessraCLI::GlbWriter.new.to_glb([]))
    validate(path, empty).each do |report|
      assert_valid report
      assert_equal 0, report["warnings"], report["messages"].join("\n")
    end
  end

  def test_exported_sample_passes_the_validator
    skip_unless_extension
    path = tmp_path("house.glb")
    status, _, err = tessra("export", SAMPLE, "-o", path, "--properties")
    assert_equal 0, status, err
    report = validate(path).first
    assert_valid report
    assert_equal 0, report["warnings"], report["messages"].join("\n")
  end

  CHROMIUM = %w[chromium chromium-browser google-chrome].freeze

  def chromium
    @chromium ||= CHROMIUM.find { |c| system("command -v #{c} >/dev/null 2>&1") }
    skip "headless Chromium is not installed (Debian package chromium)" unless @chromium
    @chromium
  end

  # No background networking: the machine may have no network, and
  # Chromium otherwise keeps trying to reach its own services.
  def chromium_flags(profile)
    %W[--headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=1200,900
       --disable-quic --no-first-run --disable-background-networking
       --disable-component-update --disable-sync --user-data-dir=#{profile}]
  end

  # The DOM Chromium builds from the file (an XML error would show as a
  # parsererror element), and a screenshot of it.
  def render(svg_path)
    png = svg_path.sub(/\.svg\z/, ".png")
    profile = Dir.mktmpdir("chromium-profile")
    flags = chromium_flags(profile)
    dom, = Open3.capture2e(TOOL_ENV, "timeout", "120", chromium, *flags, "--dump-dom", "file://#{svg_path}")
    _, st = Open3.capture2e(TOOL_ENV, "timeout", "120", chromium, *flags, "--screenshot=#{png}",
                            "file://#{svg_path}")
    FileUtils.rm_rf(profile)
    assert st.success? && File.size?(png), "Chromium made no screenshot of #{svg_path}"
    [dom, File.binread(png)]
  end

  def blank_svg(path)
    File.write(path, %(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" width="1200" height="900">) +
                     %(<rect width="1200" height="900" fill="white"/></svg>))
    path
  end

  def assert_renders(svg_path)
    dom, png = render(svg_path)
    refute_includes dom, "parsererror", "Chromium could not parse #{svg_path}"
    assert_includes dom, "<svg"
    _, blank = render(blank_svg(tmp_path("blank.svg")))
    refute_equal blank, png, "the plan renders as a blank page"
  end

  def test_plan_of_the_sample_renders_in_chromium
    chromium
    skip_unless_extension
    path = tmp_path("house.svg")
    status, _, err = tessra("plan", SAMPLE, "-o", path, "--all")
    assert_equal 0, status, err
    assert_renders(path)
  end

  # Runs render_glb.html on +glb+: the products +show+ (GlobalIds) drawn
  # unlit from the south, framing the model's x/z rectangle +view+
  # (metres); answers the colours at +points+ (model metres) and the
  # background colour. WebGL runs on SwiftShader, without a GPU; the page
  # imports three.js from node_modules and reads the .glb from file: URLs,
  # and the virtual time budget lets it finish before the DOM is dumped.
  def facade_pixels(glb, show, view, points)
    query = URI.encode_www_form(glb: "file://#{glb}", show: show.join(","), view: view.join(","),
                                at: points.map { |p| p.join(",") }.join(";"))
    profile = Dir.mktmpdir("chromium-profile")
    flags = chromium_flags(profile) + %w[--use-angle=swiftshader --enable-unsafe-swiftshader
                                         --allow-file-access-from-files --virtual-time-budget=20000]
    dom, = Open3.capture2e(TOOL_ENV, "timeout", "120", chromium, *flags, "--dump-dom",
                           "file://#{File.join(HERE, 'render_glb.html')}?#{query}")
    FileUtils.rm_rf(profile)
    result = dom[%r{<pre id="result">(.*?)</pre>}m, 1]
    refute_nil result, "render_glb.html did not run:\n#{dom.lines.last(5).join}"
    report = JSON.parse(CGI.unescapeHTML(result))
    assert_nil report["error"], report["error"]
    [report["pixels"], report["background"]]
  end

  # The south facade's walls alone (both storeys), rendered from the
  # exported .glb: at the centre of each door and window the wall is cut
  # away and the background shows; with --no-openings the wall is there,
  # in the colour it has just beside the opening. The doors and windows
  # are left out of the picture: they are flush with the wall's outer face
  # and would fight an uncut wall for the same pixels.
  def test_openings_show_in_a_render_of_the_exported_sample
    chromium
    gap = self.class.npm_gap("three")
    skip gap if gap
    skip_unless_extension
    skip "the extension has no geometry kernel" unless TessraCLI::KernelMeshes.available?(Tessra.new.open_design(SAMPLE))

    plan = HouseSample::Plan
    ox, oy, oz = plan::BUILDING_ORIGIN
    walls = plan::WALLS.select { |w| %w[eg-s og-s].include?(w.key) }
    openings = walls.flat_map { |w| w.openings.map { |op| [w, op] } }
    # Per opening: its centre, and a point on the wall 0.25 m to its side.
    points = openings.flat_map do |w, op|
      z = oz + plan.storey(w.storey).elevation + op.sill + op.height / 2
      [op.along, op.along - op.width / 2 - 250].map do |u|
        [(ox + w.from[0] + w.dir[0] * u) / 1000, (oy + w.from[1] + w.dir[1] * u) / 1000, z / 1000]
      end
    end
    x0 = (ox - 500) / 1000
    view = [x0, x0 + 11, (oz - 1000) / 1000, (oz - 1000) / 1000 + 8.25] # 4:3, as the page's canvas
    show = walls.map { |w| HouseSample.global_id(w.key) }

    renders = [[], ["--no-openings"]].map do |extra|
      path = tmp_path("house#{extra.join}.glb")
      status, _, err = tessra("export", SAMPLE, "-o", path, *extra, meshes: nil)
      assert_equal 0, status, err
      facade_pixels(path, show, view, points)
    end
    (cut, background), (whole,) = renders
    openings.each_with_index do |(_, op), i|
      centre, beside = cut[2 * i, 2]
      refute_equal background, beside, "#{op.name}: no wall beside the opening"
      assert_equal background, centre, "#{op.name}: the opening is not cut"
      refute_equal background, whole[2 * i + 1], "#{op.name}: no wall beside the uncut opening"
      assert_equal whole[2 * i + 1], whole[2 * i], "#{op.name}: with --no-openings the wall is not whole"
    end
  end
end
