require_relative "schema_test_support"

# Against a scripted model server: an entity of every type of every schema
# is wrapped in its schema class, and each of its readers asks the attribute
# collection for the attribute name exactly as the tables spell it.
class TestSchemaScripted < Minitest::Test
  include SchemaTestSupport
  include ScriptedServerTest

  FILE_SCHEMA = {
    "SCHEMA_IFC2X3" => "IFC2X3", "SCHEMA_IFC2X2_FINAL" => "IFC2X2_FINAL",
    "SCHEMA_IFC2X_FINAL" => "IFC2X_FINAL", "SCHEMA_IFC20_longform" => "IFC20_LONGFORM",
    "SCHEMA_IFC4" => "IFC4"
  }.freeze

  def test_every_reader_asks_for_its_exact_attribute_name
    asked = 0
    FILE_SCHEMA.each_key do |schema_name|
      mod = Object.const_get(schema_name)
      design, design_obj = open_scripted_design(FILE_SCHEMA.fetch(schema_name))
      SchemaTestSupport.table(schema_name).classes.each do |type, (_, attributes)|
        collection = obj("attributes")
        collection.answer("Item", [:dispatch, nil]) # no such attribute: the reader gives nil
        design_obj.answer("FindObjectByP21Id", obj("entity", "Type" => type, "Attributes" => collection))
        entity = design.find_object_by_p21id(1)
        assert_same mod.const_get(type, false), entity.class, "#{schema_name}::#{type}"
        attributes.each do |attribute|
          reader = SchemaTestSupport.reader_name(attribute)
          assert_nil entity.public_send(reader)
          call = collection.calls.last
          assert_equal ["Item", attribute], [call[:member], call[:args].dig(0, 1)],
                       "#{schema_name}::#{type}##{reader}"
          asked += 1
        end
      end
    end
    assert_equal 4382 + 1491, asked
  end

  def test_reader_returns_the_attribute_value
    value = scripted_attribute("Wall 1", name: "Name")
    entity_obj = scripted_entity("IfcWall", "Name" => value)
    design, = open_scripted_design("IFC2X3", "FindObjectByP21Id" => entity_obj)
    wall = design.find_object_by_p21id(7)
    assert_instance_of SCHEMA_IFC2X3::IfcWall, wall
    assert_equal "Wall 1", wall.name
    assert_nil wall.global_id # the scripted entity has no "GlobalId"
  end
end
