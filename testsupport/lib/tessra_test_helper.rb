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
end
