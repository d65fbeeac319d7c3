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

  def test_plan_of_the_sample_renders_in_chromium
    chromium
    skip_unless_extension
    path = tmp_path("house.svg")
    status, _, err = tessra("plan", SAMPLE, "-o", path, "--all")
    assert_equal 0, status, err
    assert_renders(path)
  end
end
