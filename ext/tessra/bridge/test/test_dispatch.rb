require "tessra_test_helper"

# Member invocation: how calls reach the server and how failures come back.
class TestDispatch < Minitest::Test
  include ScriptedServerTest

  NAMED_FAILURES = {
    TS::DISP_E_UNKNOWNINTERFACE => "DISP_E_UNKNOWNINTERFACE",
    TS::DISP_E_MEMBERNOTFOUND => "DISP_E_MEMBERNOTFOUND",
    TS::DISP_E_PARAMNOTFOUND => "DISP_E_PARAMNOTFOUND",
    TS::DISP_E_TYPEMISMATCH => "DISP_E_TYPEMISMATCH",
    TS::DISP_E_NONAMEDARGS => "DISP_E_NONAMEDARGS",
    TS::DISP_E_BADVARTYPE => "DISP_E_BADVARTYPE",
    TS::DISP_E_EXCEPTION => "DISP_E_EXCEPTION",
    TS::DISP_E_OVERFLOW => "DISP_E_OVERFLOW",
    TS::DISP_E_UNKNOWNLCID => "DISP_E_UNKNOWNLCID",
    TS::DISP_E_BADPARAMCOUNT => "DISP_E_BADPARAMCOUNT",
    TS::DISP_E_PARAMNOTOPTIONAL => "DISP_E_PARAMNOTOPTIONAL"
  }.freeze

  NUMERIC_FAILURES = [
    [TS::E_FAIL, "-2147467259"],
    [TS::DISP_E_BADINDEX, "-2147352565"],
    [TS::DISP_E_UNKNOWNNAME, "-2147352570"],
    [TS::DISP_E_ARRAYISLOCKED, "-2147352563"],
    [TS::S_FALSE, "1"],
    [2, "2"],
    [TS::E_OUTOFMEMORY, "-2147024882"]
  ].freeze

  def test_every_failed_status_raises_its_message_as_exception
    cases = NAMED_FAILURES.map { |hr, name| [hr, "method call failed (#{name})"] } +
            NUMERIC_FAILURES.map { |hr, text| [hr, "method call failed (#{text})"] }
    cases.each do |status, message|
      @server.fail("GenGUID", status)
      error = assert_raises_exactly(Tessra::CallError, message) { @tessra.gen_guid }
      assert_equal status & 0xFFFFFFFF, error.hresult
      assert_nil error.description # the test server fills no EXCEPINFO
    end
    assert_equal Exception, Tessra::CallError.superclass
  end

  def test_failures_are_not_caught_by_a_plain_rescue
    @server.fail("GenGUID", TS::E_FAIL)
    caught = nil
    begin
      begin
        @tessra.gen_guid
      rescue => e # rubocop:disable Style/RescueStandardError
        caught = [:plain, e]
      end
    rescue Exception => e # rubocop:disable Lint/RescueException
      caught = [:exception, e]
    end
    assert_equal :exception, caught.first
  end

  def test_a_missing_member_raises_before_anything_is_invoked
    assert_raises_exactly(Tessra::CallError, "method missing (GenGUID)") { @tessra.gen_guid }
    assert_empty @server.calls
    assert_equal ["GenGUID"], @server.lookups
    @server.answer("EncodeBase64", "x")
    @server.remove("EncodeBase64")
    assert_raises_exactly(Tessra::CallError, "method missing (EncodeBase64)") { @tessra.encode_base64("a") }
    assert_empty @server.calls
  end

  def test_any_lookup_status_but_s_ok_counts_as_missing
    @server.answer("GenGUID", "guid")
    @server.names_status = TS::S_FALSE
    assert_raises_exactly(Tessra::CallError, "method missing (GenGUID)") { @tessra.gen_guid }
    @server.names_status = nil
    assert_equal "guid", @tessra.gen_guid
  end

  def test_calls_use_dispatch_method_and_the_system_locale
    @server.answer("GenGUID", "g")
    @server.answer("EncodeBase64", "e")
    @server.answer("Base64String", "b")
    @tessra.gen_guid
    @tessra.encode_base64("x")
    @tessra.base64_string = "y"
    @server.calls.each do |call|
      assert_equal TS::DISPATCH_METHOD, call[:flags], call[:member]
      assert_equal 0x800, call[:lcid]
    end
  end

  def test_a_put_passes_one_argument_named_propertyput_and_returns_it
    @server.answer("Base85String", nil)
    text = "0123"
    @tessra.base85_string = text
    call = @server.calls.last
    assert_equal "Base85String", call[:member]
    assert_equal [[TS::VT_BSTR, "0123", 4]], call[:args]
    assert_equal [TS::DISPID_PROPERTYPUT], call[:named]
    assert_equal text, @tessra.send(:base85_string=, text)
  end

  def test_a_put_of_a_non_string_raises_type_error_before_any_call
    @server.answer("Base85String", nil)
    assert_raises(TypeError) { @tessra.base85_string = 5 }
    assert_raises(TypeError) { @tessra.base64_string = nil }
    assert_empty @server.calls
    assert_empty @server.lookups
  end

  def test_get_passes_no_arguments
    @server.answer("Base64String", "alphabet")
    assert_equal "alphabet", @tessra.base64_string
    assert_equal [["Base64String", []]], calls_of(@server)
    assert_empty @server.calls.last[:named]
  end
end

# The attribute lookup behind Entity#[] and the generated readers.
class TestFindAttribute < Minitest::Test
  include ScriptedServerTest

  def setup
    super
    @name = scripted_attribute("Wall 1")
    @entity_obj = scripted_entity("IfcWall", "Name" => @name)
    @design, = open_scripted_design("IFC2X3", "FindObjectByP21Id" => @entity_obj)
    @entity = @design.find_object_by_p21id(5)
  end

  def test_finds_an_attribute_by_name
    attribute = @entity["Name"]
    assert_instance_of Attribute, attribute
    assert_equal "Wall 1", attribute.value
    collection = @entity_obj.calls.last
    assert_equal "Attributes", collection[:member]
  end

  def test_a_name_the_type_lacks_gives_nil
    assert_nil @entity["Description"]
  end

  def test_passes_the_name_as_a_bstr_to_item_with_dispatch_method
    attributes = TS::Obj.new("attributes")
    attributes.answer("Item", [:dispatch, nil])
    @entity_obj.answer("Attributes", attributes)
    @entity["GlobalId"]
    call = attributes.calls.last
    assert_equal ["Item", [[TS::VT_BSTR, "GlobalId", 8]]], [call[:member], call[:args]]
    assert_equal [TS::DISPATCH_METHOD, 0x800], [call[:flags], call[:lcid]]
  end

  def test_attributes_that_are_not_an_object_are_an_internal_error
    @entity_obj.answer("Attributes", 3)
    assert_raises_exactly(Exception, "internal error (illegal return value)") { @entity["Name"] }
    @entity_obj.answer("Attributes", [:dispatch, nil])
    assert_nil @entity["Name"]
  end

  def test_a_failing_item_always_gives_the_numeric_message
    attributes = TS::Obj.new("attributes")
    @entity_obj.answer("Attributes", attributes)
    attributes.fail("Item", TS::DISP_E_EXCEPTION)
    assert_raises_exactly(Tessra::CallError, "method call failed (-2147352567)") { @entity["Name"] }
    attributes.fail("Item", TS::S_FALSE)
    assert_raises_exactly(Tessra::CallError, "method call failed (1)") { @entity["Name"] }
    attributes.remove("Item")
    assert_raises_exactly(Tessra::CallError, "method missing (Item)") { @entity["Name"] }
  end

  def test_an_item_answer_that_is_not_an_object_means_no_such_attribute
    attributes = TS::Obj.new("attributes")
    @entity_obj.answer("Attributes", attributes)
    ["Name", 1, [:empty]].each do |answer|
      attributes.answer("Item", answer)
      assert_nil @entity["Name"]
    end
  end

  def test_the_collection_and_the_attribute_are_released
    attributes = TS::Obj.new("attributes")
    attributes.answer_by_arg("Item", { "Name" => @name }, [:dispatch, nil])
    @entity_obj.answer("Attributes", attributes)
    full_gc
    before = [@name.refcount, attributes.refcount, @entity_obj.refcount]
    on_finished_thread do
      10.times { assert_equal "Wall 1", @entity["Name"].value }
      assert_nil @entity["Missing"]
    end
    full_gc
    assert_equal before, [@name.refcount, attributes.refcount, @entity_obj.refcount]
  end
end
