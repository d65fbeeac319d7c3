require "tessra_test_helper"

class TestTessraServer < Minitest::Test
  include ScriptedServerTest

  def test_string_services
    {
      gen_guid: "GenGUID", get_time: "GetTime", get_gm_time: "GetGMTime",
      base64_string: "Base64String", base85_string: "Base85String"
    }.each do |method, member|
      @server.answer(member, "#{member} answer")
      assert_equal "#{member} answer", @tessra.public_send(method)
      assert_equal [member, []], calls_of(@server).last
      @server.answer(member, 12)
      assert_equal "", @tessra.public_send(method), "a non-string answer gives an empty String"
    end
  end

  def test_codec_services_pass_one_bstr
    {
      encode_base85: "EncodeBase85", decode_base85: "DecodeBase85",
      encode_base64: "EncodeBase64", decode_base64: "DecodeBase64"
    }.each do |method, member|
      @server.answer(member, "out")
      assert_equal "out", @tessra.public_send(method, "in put")
      assert_equal [member, [[TS::VT_BSTR, "in put", 6]]], calls_of(@server).last
      assert_raises(TypeError) { @tessra.public_send(method, :sym) }
      assert_raises(TypeError) { @tessra.public_send(method, nil) }
    end
    assert_equal 4, @server.calls.size, "type errors make no call"
  end

  def test_utc_seconds
    @server.answer("GetUTCSecond", 1_700_000_000)
    seconds = @tessra.get_utc_second
    assert_equal 1_700_000_000, seconds
    @server.answer("CnvUTCToAsc", "2023-11-14T22:13:20")
    assert_equal "2023-11-14T22:13:20", @tessra.utc_to_ascii(seconds)
    assert_equal ["CnvUTCToAsc", [[TS::VT_I4, 1_700_000_000]]], calls_of(@server).last
    @tessra.utc_to_ascii(-5)
    assert_equal [[TS::VT_I4, -5]], @server.calls.last[:args]
    calls = @server.calls.size
    assert_raises(RangeError) { @tessra.utc_to_ascii(2**31) }
    assert_raises(RangeError) { @tessra.utc_to_ascii(2**64) }
    assert_raises(TypeError) { @tessra.utc_to_ascii(1.0) }
    assert_raises(TypeError) { @tessra.utc_to_ascii("1") }
    assert_equal calls, @server.calls.size
  end

  def test_get_utc_second_needs_an_integer_answer
    @server.answer("GetUTCSecond", "soon")
    assert_raises_exactly(Exception, "internal error (illegal return value)") { @tessra.get_utc_second }
  end

  def test_initialize_failures
    TS.create_status = TS::DISP_E_EXCEPTION
    assert_raises_exactly(Exception, "cannot load Tessra component(CoCreateInstance:-2147352567)") { Tessra.new }
    TS.create_status = nil
    TS.class_object_status = TS::E_OUTOFMEMORY
    assert_raises_exactly(Exception, "cannot load Tessra component(CoCreateInstance:-2147024882)") { Tessra.new }
    TS.class_object_status = nil
    assert_instance_of Tessra, Tessra.new
  end

  def test_initialize_without_a_registered_component
    TestServerControl.without_test_server do
      skip "the model server is registered in this build" if TessraTestHelper.real_server?
      assert_raises_exactly(Exception, "Tessra component not registered(CLSIDFromProgID:-2147221005)") do
        Tessra.new
      end
    end
  end

  def test_initialize_again_replaces_the_server_reference
    full_gc
    before = @server.refcount
    on_finished_thread do
      t = Tessra.new
      t.send(:initialize)
      assert_equal before + 1, @server.refcount
    end
    full_gc
    assert_equal before, @server.refcount
  end
end

class TestOpenDesign < Minitest::Test
  include ScriptedServerTest

  SCHEMAS = {
    "IFC2X3" => true, "Ifc2x3" => true, "ifc2x3" => true, "IFC2X2_FINAL" => true,
    "IFC2X_FINAL" => true, "IFC20_LONGFORM" => true, "IFC2X3_TC1" => false, "IFC4" => false,
    "" => false, "IFC2X3 " => false
  }.freeze

  def test_schema_names_decide_between_a_design_and_nil
    SCHEMAS.each do |schema, known|
      design = design_obj = nil
      # Opened on a thread of its own, so that no stack slot of this thread
      # keeps a dropped wrapper alive.
      on_finished_thread { design, design_obj = open_scripted_design(schema) }
      if known
        assert_instance_of Design, design, schema
      else
        assert_nil design, schema
        full_gc
        assert_equal 2, design_obj.refcount, "the unreturned design is released (#{schema})"
      end
    end
  end

  def test_arguments_reach_the_server_in_order
    design_obj = obj("design", "SchemaName" => "IFC2X3")
    @server.answer("OpenDesign", design_obj)
    @tessra.open_design("house.ifc")
    @tessra.open_design("Haus Süd.ifc", 1)
    calls = calls_of(@server).select { |m, _| m == "OpenDesign" }
    assert_equal [[TS::VT_BSTR, "house.ifc", 9]], calls[0][1]
    assert_equal [[TS::VT_BSTR, "Haus Süd.ifc", 12], [TS::VT_I4, 1]], calls[1][1]
  end

  def test_argument_rules
    @server.answer("OpenDesign", obj("design", "SchemaName" => "IFC2X3"))
    assert_raises(ArgumentError) { @tessra.open_design }
    assert_raises(ArgumentError) { @tessra.open_design("a", 1, 2) }
    assert_raises(TypeError) { @tessra.open_design("a", 1.0) }
    assert_raises(TypeError) { @tessra.open_design("a", 2**64) }
    assert_raises(TypeError) { @tessra.open_design("a", "1") }
    assert_raises(TypeError) { @tessra.open_design(:a) }
    assert_raises(RangeError) { @tessra.open_design("a", 2**40) }
    assert_raises(ArgumentError) { @tessra.open_design("a\0b") }
    assert_empty @server.calls
  end

  def test_answers_that_are_not_a_design
    @server.answer("OpenDesign", "design")
    assert_raises_exactly(Exception, "internal error (illegal return value)") { @tessra.open_design("a") }
    @server.answer("OpenDesign", [:dispatch, nil])
    assert_raises(TypeError) { @tessra.open_design("a") }
    @server.fail("OpenDesign", TS::DISP_E_EXCEPTION)
    assert_raises_exactly(Tessra::CallError, "method call failed (DISP_E_EXCEPTION)") { @tessra.open_design("a") }
    @server.remove("OpenDesign")
    assert_raises_exactly(Tessra::CallError, "method missing (OpenDesign)") { @tessra.open_design("a") }
  end

  # Waits until the server's OpenDesign is blocked in the other thread.
  def wait_until_blocked(thread)
    200.times do
      return if @server.blocked?
      raise "open ended early" unless thread.alive?
      sleep 0.01
    end
    flunk "OpenDesign never started"
  end

  def test_other_threads_run_while_a_model_opens
    @server.block("OpenDesign", TS::E_FAIL)
    opener = Thread.new do
      Thread.current.report_on_exception = false
      @tessra.open_design("big.ifc")
    end
    wait_until_blocked(opener)
    ticks = 0
    5.times do
      ticks += 1
      sleep 0.001
    end
    assert_equal 5, ticks
    @server.unblock
    error = assert_raises(Exception) { opener.join }
    assert_equal "method call failed (-2147467259)", error.message
    assert_equal 0, @server.cancel_count
  end

  def test_an_interrupt_cancels_the_open_and_is_raised
    # The server finishes the open anyway and answers a design: it must be
    # released, not leaked, when the interrupt is raised.
    design_obj = obj("design", "SchemaName" => "IFC2X3")
    @server.block("OpenDesign", TS::S_OK, design_obj)
    full_gc
    before = design_obj.refcount
    opener = Thread.new do
      Thread.current.report_on_exception = false
      @tessra.open_design("big.ifc", 0)
    end
    wait_until_blocked(opener)
    assert_equal before, design_obj.refcount
    started = Time.now
    opener.raise(Interrupt)
    assert_raises(Interrupt) { opener.join }
    assert_operator Time.now - started, :<, 5, "cancelled promptly, not by the server's timeout"
    assert_operator @server.cancel_count, :>=, 1
    cancel = @server.calls.find { |c| c[:member] == "CancelOpen" }
    assert_equal [], cancel[:args]
    assert_equal before, design_obj.refcount
  end

  def test_kill_cancels_the_open
    @server.block("OpenDesign")
    opener = Thread.new { @tessra.open_design("big.ifc") }
    wait_until_blocked(opener)
    opener.kill
    assert_nil opener.join(5)&.value
    assert_operator @server.cancel_count, :>=, 1
  end

  def test_an_open_without_cancel_member_is_waited_for
    # Servers that cannot cancel: the interrupt is raised when the open ends.
    @server.block("OpenDesign", TS::S_OK)
    @server.remove("CancelOpen")
    opener = Thread.new do
      Thread.current.report_on_exception = false
      @tessra.open_design("big.ifc")
    end
    wait_until_blocked(opener)
    opener.raise(Interrupt)
    sleep 0.05
    assert opener.alive?
    @server.unblock
    assert_raises(Interrupt) { opener.join }
    assert_equal 0, @server.cancel_count
  end
end
