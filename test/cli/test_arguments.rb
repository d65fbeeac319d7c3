# frozen_string_literal: true

require_relative "cli_test_helper"
require "open3"
require "rbconfig"

# Arguments and the errors reported before any model is read: these need
# no extension.
class TestArguments < Minitest::Test
  include CliTestHelper

  def test_help_and_version
    status, out, err = tessra("--help")
    assert_equal 0, status
    assert_equal "", err
    %w[info export plan props --output --storey --json 130].each { |word| assert_includes out, word }
    # Each command's help lists its own options and examples, and no other
    # command's.
    { "export" => %w[--center --properties --no-openings --threads], "plan" => %w[--cut --all],
      "props" => %w[--types], "info" => %w[--top] }.each do |command, words|
      status, out, = tessra(command, "--help")
      assert_equal 0, status
      words.each { |w| assert_includes out, w, command }
      assert_includes out, "Examples:\n  tessra #{command} "
      refute_includes out, command == "plan" ? "--center" : "--cut", command
    end
    status, out, = tessra("--version")
    assert_equal [0, "tessra #{TessraCLI::VERSION}\n"], [status, out]
  end

  USAGE_ERRORS = {
    [] => "no command given",
    %w[draw house.ifc] => "unknown command 'draw'",
    %w[export] => "export: no model file given",
    %w[info a.ifc b.ifc] => "one model file at a time",
    %w[export a.ifc -o out.stl] => "output must end in .glb or .obj",
    %w[plan a.ifc -o out.png] => "output must end in .svg",
    %w[info a.ifc -o out.txt] => "invalid option: -o",
    %w[props a.ifc -o out.xlsx] => "output must end in .csv or .json",
    %w[export a.ifc --threads 0] => "--threads must be 1 or more",
    %w[plan a.ifc --all --storey EG] => "leave out --storey",
    %w[export a.ifc --include Ifc;Wall] => "not an IFC type name",
    %w[info a.ifc --frobnicate] => "invalid option: --frobnicate",
    %w[info a.ifc --top many] => "invalid argument: --top many",
    %w[export a.ifc -o] => "missing argument: -o"
  }.freeze

  def test_usage_errors_exit_2
    USAGE_ERRORS.each do |args, message|
      status, out, err = tessra(*args)
      assert_equal 2, status, args.inspect
      assert_equal "", out
      assert_includes err, message, args.inspect
      assert_includes err, "tessra --help"
    end
  end

  def test_default_output_names
    main = TessraCLI::Main.new(StringIO.new, StringIO.new)
    assert_equal "house.glb", main.parse(%w[export dir/house.ifc])[:output]
    assert_equal "house.svg", main.parse(%w[plan house.ifc])[:output]
    assert_equal "x.OBJ", main.parse(%w[export house.ifc -o x.OBJ])[:output]
  end

  def write(name, content)
    path = tmp_path(name)
    File.binwrite(path, content)
    path
  end

  STEP_HEAD = "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('','',(''),(''),'','','');\n"

  def test_files_that_cannot_be_models_exit_1
    dir = Dir.mktmpdir
    cases = {
      tmp_path("missing.ifc") => "no such file",
      dir => "is a directory",
      write("empty.ifc", "") => "the file is empty",
      write("model.ifczip", "PK\x03\x04rest".b) => "not an IFC file (a zip archive",
      write("model.ifc.gz", "\x1f\x8b\x08rest".b) => "a gzip archive",
      write("model.ifcxml", "<?xml version=\"1.0\"?><ifcXML/>") => "ifcXML is not read",
      write("noschema.ifc", STEP_HEAD + "ENDSEC;\n") => "no FILE_SCHEMA in the header",
      write("ifc4x3.ifc", STEP_HEAD + "FILE_SCHEMA(('IFC4X3_ADD2'));\nENDSEC;\nDATA;\nENDSEC;\n") =>
        "unsupported schema IFC4X3_ADD2 (Tessra reads IFC4, IFC2X3, IFC2X2_FINAL, IFC2X_FINAL, IFC20_LONGFORM)",
      write("ap214.stp", STEP_HEAD + "FILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }'));\nENDSEC;\n") =>
        "unsupported schema AUTOMOTIVE_DESIGN"
    }
    cases.each do |path, message|
      %w[info export plan props].each do |command|
        out_file = { "export" => "o.glb", "plan" => "o.svg", "props" => "o.csv" }[command]
        status, out, err = tessra(command, path, *(out_file ? ["-o", tmp_path(out_file)] : []))
        assert_equal 1, status, "#{command} #{path}"
        assert_equal "", out
        assert_includes err, message, "#{command} #{path}"
        refute_includes err, "--help"
      end
    end
    assert_empty Dir.children(File.dirname(tmp_path("x"))).grep(/^o\.|\.tmp$/), "a failed run left an output file"
  ensure
    FileUtils.rm_rf(dir)
  end

  # The output is tried before the model is read: a missing folder is
  # reported even for a model that does not exist.
  def test_output_folder_is_checked_first
    %w[export plan props].each do |command|
      target = tmp_path("no/such/dir/out.#{{ 'export' => 'glb', 'plan' => 'svg', 'props' => 'csv' }[command]}")
      status, out, err = tessra(command, tmp_path("missing.ifc"), "-o", target)
      assert_equal [1, ""], [status, out]
      assert_equal "tessra: cannot write #{target}: the folder does not exist\n", err
    end
  end

  # The installed command itself: exit status and streams as a shell sees
  # them.
  def test_executable
    exe = File.join(ROOT, "exe", "tessra")
    out, err, st = Open3.capture3(RbConfig.ruby, exe, "--help")
    assert_equal 0, st.exitstatus
    assert_includes out, "Usage: tessra"
    assert_equal "", err
    out, err, st = Open3.capture3(RbConfig.ruby, exe, "info", tmp_path("nope.ifc"))
    assert_equal [1, ""], [st.exitstatus, out]
    assert_match(/\Atessra: .*nope\.ifc: no such file\n\z/, err)
    _, _, st = Open3.capture3(RbConfig.ruby, exe, "bogus")
    assert_equal 2, st.exitstatus
  end
end
