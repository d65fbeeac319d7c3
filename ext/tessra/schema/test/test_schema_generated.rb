require "tmpdir"
require "rbconfig"

# The committed C++ tables are what the generator makes of the table files.
class TestSchemaGenerated < Minitest::Test
  SCHEMA_DIR = File.expand_path("..", __dir__)

  def test_generated_tables_are_current
    Dir.mktmpdir do |dir|
      generator = File.join(SCHEMA_DIR, "generate_tables.rb")
      assert system(RbConfig.ruby, generator, dir, out: File::NULL), "generator failed"
      fresh = File.read(File.join(dir, "schema_tables.h"))
      committed = File.read(File.join(SCHEMA_DIR, "generated", "schema_tables.h"))
      assert fresh == committed, "generated/schema_tables.h is stale: rerun generate_tables.rb"
    end
  end
end
