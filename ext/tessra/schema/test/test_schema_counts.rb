require_relative "schema_test_support"

# The size of the whole binding, per schema and in all.
class TestSchemaCounts < Minitest::Test
  include SchemaTestSupport

  # enumeration modules, constants, classes, classes directly under Entity,
  # classes without readers of their own, readers, most readers in one class,
  # deepest class, helper modules first created by this schema
  EXPECTED = {
    "SCHEMA_IFC2X3" => [164, 1310, 653, 101, 155, 1320, 18, 9, 643],
    "SCHEMA_IFC2X2_FINAL" => [161, 1298, 629, 105, 153, 1279, 18, 9, 5],
    "SCHEMA_IFC2X_FINAL" => [116, 924, 370, 70, 65, 965, 18, 8, 78],
    "SCHEMA_IFC20_longform" => [87, 635, 290, 46, 35, 818, 16, 9, 102]
  }.freeze

  def helper_of(klass)
    klass.ancestors[1]
  end

  def test_counts_per_schema
    seen_helpers = HAND_WRITTEN_HELPERS.map { |n| Object.const_get(n) }
    totals = Array.new(6, 0)
    SCHEMA_NAMES.each do |name|
      mod = Object.const_get(name)
      classes = entity_classes(mod)
      enums = enumeration_modules(mod)
      readers = classes.map { |k| own_readers(k).size }
      new_helpers = classes.map { |k| helper_of(k) }.uniq - seen_helpers
      seen_helpers.concat(new_helpers)
      actual = [
        enums.size,
        enums.sum { |e| e.constants.size },
        classes.size,
        classes.count { |k| k.superclass == Entity },
        readers.count(0),
        readers.sum,
        readers.max,
        classes.map { |k| depth(k) }.max,
        new_helpers.size
      ]
      assert_equal EXPECTED[name], actual, name
      actual.first(6).each_with_index { |v, i| totals[i] += v }
    end
    assert_equal [528, 4167, 1942, 322, 408, 4382], totals
    assert_equal 838, seen_helpers.size
  end

  def test_schema_modules_are_top_level_modules
    SCHEMA_NAMES.each do |name|
      mod = Object.const_get(name)
      assert_instance_of Module, mod
      assert_equal name, mod.name
    end
  end

  def test_distinct_reader_names
    names = schema_modules.flat_map { |m| entity_classes(m).flat_map { |k| own_readers(k) } }.uniq
    assert_equal 1507, names.size
  end

  # MRI hashes a method defined in C by its function, so equal hashes mean
  # one shared routine: there is one per distinct attribute name.
  def test_one_reader_routine_per_attribute_name
    routines = Hash.new { |h, k| h[k] = [] }
    SCHEMA_NAMES.each do |name|
      mod = Object.const_get(name)
      SchemaTestSupport.table(name).classes.each do |class_name, (_, attributes)|
        klass = mod.const_get(class_name)
        attributes.each do |a|
          routines[a] << klass.instance_method(SchemaTestSupport.reader_name(a)).hash
        end
      end
    end
    assert_equal 1510, routines.size
    routines.each { |a, hashes| assert_equal 1, hashes.uniq.size, "#{a} is served by more than one routine" }
    assert_equal 1510, routines.values.map(&:first).uniq.size
  end

  # Classes that declare "Name" themselves or through a supertype.
  def test_classes_with_a_name_reader
    expected = { "SCHEMA_IFC2X3" => 41, "SCHEMA_IFC2X2_FINAL" => 44, "SCHEMA_IFC2X_FINAL" => 22,
                 "SCHEMA_IFC20_longform" => 14 }
    expected.each do |name, count|
      declaring = entity_classes(Object.const_get(name)).select { |k| own_readers(k).include?(:name) }
      assert_equal count, declaring.size, name
    end
  end

  def test_classes_shared_between_schemas
    ifc2x3 = entity_classes(SCHEMA_IFC2X3).map { |k| short_name(k) }
    shared = ->(mod) { (entity_classes(mod).map { |k| short_name(k) } & ifc2x3).size }
    assert_equal 624, shared.call(SCHEMA_IFC2X2_FINAL)
    assert_equal 292, shared.call(SCHEMA_IFC2X_FINAL)
    assert_equal 163, shared.call(SCHEMA_IFC20_longform)
  end
end
