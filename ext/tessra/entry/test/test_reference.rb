require "json"
require "open3"
require "rbconfig"
require "tessra_test_helper"

# docs/ruby-api.md against what the extension registers, and the README's
# geometry example on every schema.
class TestReference < Minitest::Test
  include TessraTestHelper

  REFERENCE = File.join(TessraTestHelper::SOURCE_DIR, "docs", "ruby-api.md")
  README = File.join(TessraTestHelper::SOURCE_DIR, "README.md")

  # Lists, in a fresh interpreter, every public method of every class and
  # module that loading the extension creates, as "Owner#method" and
  # "Owner.method"; the schema modules' classes and the helper modules
  # without methods of their own add nothing.
  LISTER = <<~RUBY.freeze
    require "json"
    before = ObjectSpace.each_object(Module).to_a
    require "tessra"
    made = ObjectSpace.each_object(Module).to_a - before
    names = made.reject { |m| m.name.nil? || m.name.start_with?("SCHEMA_") }.flat_map do |m|
      # Struct classes are documented by their members' readers; the rest
      # of what Struct generates is Ruby's own.
      next m.members.map { |n| "\#{m.name}#\#{n}" } if m.is_a?(Class) && m < Struct

      m.singleton_methods(false).map { |n| "\#{m.name}.\#{n}" } +
        m.public_instance_methods(false).map { |n| "\#{m.name}#\#{n}" }
    end
    puts JSON.generate(names.sort)
  RUBY

  def ruby(*args)
    load_path = $LOAD_PATH.select { |dir| File.exist?(File.join(dir, "tessra.#{RbConfig::CONFIG['DLEXT']}")) }
    Open3.capture3(RbConfig.ruby, *load_path.map { |dir| "-I#{dir}" }, *args)
  end

  def registered
    out, err, status = ruby("-e", LISTER)
    assert status.success?, err
    JSON.parse(out)
  end

  def documented
    File.readlines(REFERENCE).filter_map { |line| line[/\A### (\S+?[#.][^\s(]+)/, 1] }
  end

  def test_every_registered_method_is_documented_and_nothing_else
    names = registered
    assert_includes names, "Design#find_objects" # the lister sees the extension's methods
    assert_includes names, "IfcProductHelper#show"
    assert_empty names - documented, "methods missing from docs/ruby-api.md"
    assert_empty documented - names, "docs/ruby-api.md documents methods that do not exist"
    assert_equal documented.uniq, documented, "a method documented twice"
  end

  def test_the_readme_geometry_example_draws_on_every_schema
    example = File.read(README)[/^## Geometry.*?```ruby\n(.*?)```/m, 1]
    refute_nil example
    models = { File.join(TessraTestHelper::SOURCE_DIR, "samples", "house.ifc") => "116 triangles\n" }
    ifc2x = File.join(TessraTestHelper::SHARED_SAMPLES, "osbim__Vogel_Gesamt.ifc")
    models[ifc2x] = /\A[1-9]\d* triangles\n\z/ if File.exist?(ifc2x)
    models.each do |model, expected|
      out, err, status = ruby("-e", example, model)
      assert status.success?, err
      expected.is_a?(Regexp) ? assert_match(expected, out, model) : assert_equal(expected, out, model)
    end
  end
end
