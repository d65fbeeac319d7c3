# Shared set-up for the Ruby test suites.
require "minitest"
require "tessra"

module TessraTestHelper
  SOURCE_DIR = ENV.fetch("TESSRA_SOURCE_DIR", File.expand_path("../..", __dir__))
  TESTDATA = File.join(SOURCE_DIR, "testdata")
  SHARED_SAMPLES = File.expand_path("../shared/ifc-samples", SOURCE_DIR)

  def self.gc_level
    ENV.fetch("TESSRA_TEST_GC", "normal")
  end

  # Path of a fixture file that ships with the project.
  def fixture(*parts)
    File.join(TESTDATA, *parts)
  end

  def shared_samples
    Dir.exist?(SHARED_SAMPLES) ? Dir[File.join(SHARED_SAMPLES, "*.ifc")].sort : []
  end

  # Runs the block with GC.stress on when the suite asks for it.
  def with_gc_level
    case TessraTestHelper.gc_level
    when "stress"
      GC.stress = true
      begin
        yield
      ensure
        GC.stress = false
      end
    when "compact"
      GC.compact if GC.respond_to?(:compact)
      yield
    else
      yield
    end
  end

  # Asserts that the block raises exactly klass (not a subclass) with message.
  def assert_raises_exactly(klass, message = nil)
    error = assert_raises(klass) { yield }
    assert_equal klass, error.class, "expected #{klass}, got #{error.class}: #{error.message}"
    assert_equal message, error.message if message
    error
  end

  # Runs the block on a thread that ends before this returns, so that no
  # stack slot of the test's own thread keeps the objects it made alive.
  def on_finished_thread
    Thread.new do
      yield
      nil
    end.join
    nil
  end

  def full_gc
    3.times { GC.start(full_mark: true, immediate_sweep: true) }
  end

  # Whether the real model server can be created (the test server is not
  # installed at that moment).
  def self.real_server?
    return @real_server unless @real_server.nil?
    TestServerControl.without_test_server do
      Tessra.new
      @real_server = true
    rescue Exception # rubocop:disable Lint/RescueException
      @real_server = false
    end
    @real_server
  end

  def skip_unless_real_server
    return if TessraTestHelper.real_server?
    skip "the model server component is not built into tessra.so yet"
  end
end

# Access to the programmable test server.
module TestServerControl
  def self.load
    require "tessra_test_server"
    TessraTestServer
  end

  def self.without_test_server
    ts = load
    was = ts.installed?
    ts.uninstall
    yield
  ensure
    ts.install if was
  end
end

# Tests that script the model server. Every test gets a fresh server object
# installed in place of "Tessra.R300" and a Tessra made from it.
module ScriptedServerTest
  include TessraTestHelper

  TS = TestServerControl.load

  def setup
    super
    TS.reset
    TS.install
    @server = TS.server
    @tessra = Tessra.new
  end

  def teardown
    TS.uninstall
    super
  end

  # A scripted object with the given answers: {"Member" => spec}.
  def obj(label = "obj", answers = {})
    o = TS::Obj.new(label)
    answers.each { |member, value| o.answer(member, value) }
    o
  end

  # A scripted design whose schema name is schema and an open Design on it.
  def open_scripted_design(schema = "IFC2X3", answers = {})
    design_obj = obj("design", { "SchemaName" => schema }.merge(answers))
    @server.answer("OpenDesign", design_obj)
    design = @tessra.open_design("model.ifc")
    [design, design_obj]
  end

  # A scripted attribute: "Value" answers value; the node types as given.
  def scripted_attribute(value, node_type: 5, agg_node_type: 5, name: "Name")
    obj("attribute", "Value" => value, "NodeType" => node_type,
                     "AggNodeType" => agg_node_type, "Name" => name)
  end

  # A scripted entity of type with attribute objects by name.
  def scripted_entity(type = "IfcWall", attributes = {})
    collection = obj("attributes")
    collection.answer_by_arg("Item", attributes, [:dispatch, nil])
    collection.enumerate(attributes.values)
    collection.answer("Count", attributes.size)
    obj("entity", "Type" => type, "Attributes" => collection)
  end

  # A scripted entity collection over the given members.
  def scripted_collection(members)
    c = obj("collection", "Count" => members.size)
    c.enumerate(members)
    c
  end

  # The calls of o, member names and arguments only.
  def calls_of(o)
    o.calls.map { |c| [c[:member], c[:args]] }
  end
end
