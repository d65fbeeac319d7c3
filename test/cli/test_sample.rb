# frozen_string_literal: true

require_relative "cli_test_helper"
require "open3"
require_relative "../../samples/make_house"

# The sample house: reproducible, structurally sound STEP, and holding the
# cases the exporter must handle.
class TestSample < Minitest::Test
  include CliTestHelper

  def text = @text ||= HouseSample.ifc_text

  def records = @records ||= text.scan(/^#(\d+)=([A-Z0-9]+)\((.*)\);$/).map { |id, kw, args| [id.to_i, kw, args] }

  def test_committed_file_is_what_the_generator_writes
    assert_equal text, HouseSample.ifc_text, "the generator is not deterministic"
    assert_equal text, File.binread(SAMPLE), "samples/house.ifc is stale: run ruby samples/make_house.rb"
  end

  def test_records_are_well_formed_and_references_resolve
    lines = text.lines
    assert_equal "ISO-10303-21;\n", lines.first
    assert_equal "END-ISO-10303-21;\n", lines.last
    data = lines[lines.index("DATA;\n") + 1...lines.rindex("ENDSEC;\n")]
    assert_equal data.size, records.size, "a data line is not one record"
    ids = records.map(&:first)
    assert_equal (1..ids.size).to_a, ids
    records.each do |id, kw, args|
      depth = 0
      in_string = false
      args.each_char do |c|
        if c == "'" then in_string = !in_string
        elsif !in_string && c == "(" then depth += 1
        elsif !in_string && c == ")" then depth -= 1
        end
        assert_operator depth, :>=, 0, "##{id} #{kw}: unbalanced parentheses"
      end
      refute in_string, "##{id}: unterminated string"
      assert_equal 0, depth, "##{id} #{kw}: unbalanced parentheses"
      assert args.ascii_only?, "##{id}: non-ASCII byte in the file"
      args.gsub(/'(?:[^']|'')*'/, "").scan(/#(\d+)/).flatten.map(&:to_i).each do |ref|
        assert_operator ref, :<, id, "##{id} refers forward or to itself (##{ref})"
      end
    end
  end

  def test_global_ids_are_unique_and_well_formed
    gids = records.filter_map { |_, _, args| args[/\A'([0-9A-Za-z_$]{22})'/, 1] }
    assert_operator gids.size, :>, 60
    assert_equal gids.size, gids.uniq.size
    gids.each { |g| assert_includes "0123", g[0], "#{g}: the first character carries two bits only" }
  end

  def test_holds_the_cases_the_exporter_handles
    kinds = records.map { |r| r[1] }.tally
    {
      "IFCWALLSTANDARDCASE" => 8, "IFCWALL" => 2, "IFCOPENINGELEMENT" => 9, "IFCRELVOIDSELEMENT" => 9,
      "IFCRELFILLSELEMENT" => 9, "IFCDOOR" => 3, "IFCWINDOW" => 6, "IFCMAPPEDITEM" => 5, "IFCREPRESENTATIONMAP" => 2,
      "IFCBOOLEANCLIPPINGRESULT" => 2, "IFCFACETEDBREP" => 2, "IFCCIRCLEPROFILEDEF" => 1,
      "IFCARBITRARYCLOSEDPROFILEDEF" => 2, "IFCARBITRARYPROFILEDEFWITHVOIDS" => 4, "IFCTRIMMEDCURVE" => 1,
      "IFCSLAB" => 5, "IFCROOF" => 1, "IFCCOLUMN" => 1, "IFCBUILDINGSTOREY" => 2
    }.each { |kw, n| assert_equal n, kinds[kw], kw }
    assert_includes text, "IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.)"
    assert_match(/IFCCONVERSIONBASEDUNIT\(#\d+,\.PLANEANGLEUNIT\.,'DEGREE',#\d+\)/, text)
    assert_includes text, "'Au\\X2\\00DF\\X0\\enwand S\\X2\\00FC\\X0\\d'"
    assert_match(/IFCSHAPEREPRESENTATION\(#\d+,'Axis','Curve2D'/, text)
    assert_match(/IFCGEOMETRICREPRESENTATIONSUBCONTEXT\('Body','Model'/, text)
  end

  def test_step_tokens
    w = HouseSample::StepWriter
    {
      0.0 => "0.", -0.0 => "0.", 1.5 => "1.5", -200.0 => "-200.", 1e-5 => "1.E-05", 2.5e20 => "2.5E+20",
      "it's" => "'it''s'", "a\\b" => "'a\\\\b'", "Tür" => "'T\\X2\\00FC\\X0\\r'", "≥ 24" => "'\\X2\\2265\\X0\\ 24'",
      "𝄞" => "'\\X4\\0001D11E\\X0\\'", nil => "$", true => ".T.", false => ".F.", [1, [2.0, "x"]] => "(1,(2.,'x'))"
    }.each { |value, token| assert_equal token, w.token(value), value.inspect }
    assert_equal "IFCLABEL('x')", w.token(HouseSample::Typed.new("IFCLABEL", "x"))
    assert_raises(ArgumentError) { w.token(Float::NAN) }
  end

  def test_expected_boxes_describe_the_house
    boxes = HouseSample.expected_boxes
    south = boxes.fetch(HouseSample.global_id("eg-s"))
    assert_equal [[2.0, 1.0, 0.0], [12.0, 1.3, 2.8]], [south[:min], south[:max]].map { |p| p.map { |v| v.round(6) } }
    upper = boxes.fetch(HouseSample.global_id("og-slab"))
    assert_equal [[2.0, 1.0, 2.8], [12.0, 9.0, 3.0]], [upper[:min], upper[:max]].map { |p| p.map { |v| v.round(6) } }
    door = boxes.fetch(HouseSample.global_id("eg-door"))
    assert_equal [[3.5, 1.0, 0.0], [4.5, 1.06, 2.1]], [door[:min], door[:max]].map { |p| p.map { |v| v.round(6) } }
    assert_equal 8 + 2 + 5 + 9 + 1, boxes.size
  end

  # When the reader's scanning tool is built, it must read every record.
  def test_reader_scans_every_record
    scan = ENV["TESSRA_SCAN_BIN"] || Dir[File.join(ROOT, "build*", "bin", "tessra-scan")].first
    skip "tessra-scan is not built (set TESSRA_SCAN_BIN)" unless scan && File.executable?(scan)

    out, status = Open3.capture2(scan, SAMPLE)
    assert status.success?
    result = JSON.parse(out)
    assert_equal "IFC2X3", result["schema"]
    assert_equal records.size, result["instances"]
    assert_equal [], result["skipped"]
  end
end
