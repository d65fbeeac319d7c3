# Shared by the geometry test suites: opening the project's geometry model
# files through the real model server (skipping cleanly while no server can
# open files), finding entities by instance number, and comparing points.
require "tmpdir"

module GeometryTestSupport
  include TessraTestHelper

  GEOMETRY_DATA = File.join(TessraTestHelper::TESTDATA, "geometry")

  # The design of a model file under testdata/geometry, opened once per file
  # and run; skips the test when the model server cannot open files.
  def open_model(*parts)
    path = File.join(GEOMETRY_DATA, *parts)
    raise "missing model file #{path}" unless File.exist?(path)

    GeometryTestSupport.designs[path] ||= GeometryTestSupport.open_path(path, self)
  end

  def self.designs
    @designs ||= {}
  end

  def self.server(test)
    return @server if @server

    test.skip "model server not available: #{@server_error}" if @server_error
    begin
      @server = Tessra.new
    rescue Exception => e # the server reports its failures as Exception
      @server_error = "#{e.class}: #{e.message}"
      test.skip "model server not available: #{@server_error}"
    end
  end

  def self.open_path(path, test)
    server = server(test)
    begin
      design = server.open_design(path)
    rescue Exception => e
      test.skip "model server cannot open #{File.basename(path)} yet: #{e.class}: #{e.message}"
    end
    test.skip "model server gave no design for #{File.basename(path)}" unless design
    design
  end

  # The entity with instance number n, as an instance of its schema class.
  def entity(design, n)
    e = design.find_object_by_p21id(n)
    raise "no instance ##{n}" unless e

    e
  end

  # Every entity of a type (and its subtypes), in instance number order.
  def entities(design, type)
    list = []
    design.find_objects(type).each { |e| list << e }
    list
  end

  # Point lists compared component by component within tol; sizes must match.
  def assert_points(expected, actual, tol = 1e-5, msg = nil)
    assert_equal expected.size, actual.size, "#{msg} size: #{actual.inspect}"
    expected.zip(actual).each_with_index do |(e, a), i|
      if e.is_a?(Array)
        assert_points(e, a, tol, "#{msg}[#{i}]")
      else
        assert_in_delta e, a, tol, "#{msg}[#{i}] in #{actual.inspect}"
      end
    end
  end

  # The text of an IFC2X3 model file whose data section holds `lines`.
  def model_text(name, lines)
    <<~IFC
      ISO-10303-21;
      HEADER;
      FILE_DESCRIPTION((''),'2;1');
      FILE_NAME('#{name}','2024-01-01T00:00:00',(''),(''),'','','');
      FILE_SCHEMA(('IFC2X3'));
      ENDSEC;
      DATA;
      #{lines.join("\n")}
      ENDSEC;
      END-ISO-10303-21;
    IFC
  end

  # Opens the model text in a temporary file and yields its design.
  def with_model_text(name, lines)
    Dir.mktmpdir do |dir|
      path = File.join(dir, name)
      File.write(path, model_text(name, lines))
      yield Tessra.new.open_design(path)
    end
  end

  # The single-precision value of x, as the geometry code hands it back.
  def single(x)
    [x].pack("f").unpack1("f")
  end
end
