# frozen_string_literal: true

require_relative "cli_test_helper"
require "json"
require "open3"
require "tmpdir"
require "fileutils"

# What viewers make of the outputs: the Khronos glTF validator (the npm
# package gltf-validator, installed into test/cli/node_modules on first use
# when Node.js and npm are present) and headless Chromium rendering the
# plan. Each test skips, saying why, when its tool is not available.
class TestViewers < Minitest::Test
  include CliTestHelper

  HERE = __dir__

  # External tools run without the sanitizer runtime that the test process
  # may have preloaded (it is meant for the extension, and hangs Chromium).
  TOOL_ENV = { "LD_PRELOAD" => nil, "ASAN_OPTIONS" => nil, "UBSAN_OPTIONS" => nil }.freeze

  def self.validator_gap
    return @validator_gap if defined?(@validator_gap)

    @validator_gap =
      if !system(TOOL_ENV, "node --version", out: File::NULL, err: File::NULL)
        "Node.js is not installed"
      elsif File.directory?(File.join(HERE, "node_modules", "gltf-validator"))
        nil
      elsif !system(TOOL_ENV, "npm --version", out: File::NULL, err: File::NULL)
        "npm is not installed"
      else
        _, err, st = Open3.capture3(TOOL_ENV, "npm", "install", "--no-audit", "--no-fund", "--loglevel=error", chdir: HERE)
        st.success? ? nil : "npm could not install gltf-validator: #{err.lines.last(3).join.strip}"
      end
  end

  def validate(*files)
    gap = self.class.validator_gap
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
    w = TessraCLI::GlbWriter.new(path, model_name: "boxes")
    w.add_product(type: "IfcWall", global_id: "a", name: "Wand", mesh: box_mesh([0, 0, 0], [4, 0.3, 2.8]))
    w.add_product(type: "IfcWindow", global_id: "b", name: "Fenster", mesh: box_mesh([1, 0, 1], [2, 0.1, 2]))
    big = TessraCLI::Mesh.new.add_solid(Array.new(17_000) { |i| [[[i, 0, 0], [i + 0.5, 0, 0], [i + 0.5, 1, 0]]] })
    w.add_product(type: "IfcSlab", global_id: "c", name: "", mesh: big)
    w.finish
    report = validate(path).first
    assert_valid report
    assert_equal 0, report["warnings"], report["messages"].join("\n")
  end

  def test_exported_sample_passes_the_validator
    skip_unless_extension
    path = tmp_path("house.glb")
    status, _, err = tessra("export", SAMPLE, "-o", path)
    assert_equal 0, status, err
    assert_valid validate(path).first
  end

  CHROMIUM = %w[chromium chromium-browser google-chrome].freeze

  def chromium
    @chromium ||= CHROMIUM.find { |c| system("command -v #{c} >/dev/null 2>&1") }
    skip "headless Chromium is not installed (Debian package chromium)" unless @chromium
    @chromium
  end

  # The DOM Chromium builds from the file (an XML error would show as a
  # parsererror element), and a screenshot of it.
  def render(svg_path)
    png = svg_path.sub(/\.svg\z/, ".png")
    profile = Dir.mktmpdir("chromium-profile")
    # No background networking: the machine may have no network, and
    # Chromium otherwise keeps trying to reach its own services.
    flags = %W[--headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=1200,900
               --disable-quic --no-first-run --disable-background-networking
               --disable-component-update --disable-sync --user-data-dir=#{profile}]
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

  def test_written_plan_renders_in_chromium
    chromium
    path = tmp_path("plan.svg")
    plan = TessraCLI::SvgPlan.new(path, title: "Plan & <test>")
    plan.add_product(type: "IfcWall", global_id: "w", name: "Wand", solids: [box_faces([0, 0, 0], [10, 0.3, 3])])
    plan.add_product(type: "IfcSlab", global_id: "s", name: "Decke", solids: [box_faces([0, 0, -0.2], [10, 8, 0])])
    plan.finish
    assert_renders(path)
  end

  def test_plan_of_the_sample_renders_in_chromium
    chromium
    skip_unless_extension
    path = tmp_path("house.svg")
    status, _, err = tessra("plan", SAMPLE, "-o", path)
    assert_equal 0, status, err
    assert_renders(path)
  end
end
