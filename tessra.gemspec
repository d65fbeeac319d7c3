Gem::Specification.new do |s|
  s.name = "tessra"
  s.version = File.read(File.join(__dir__, "VERSION")).strip
  s.summary = "Read IFC building models from Ruby and turn their geometry into meshes"
  s.description = <<~DESC
    Tessra is a native extension that opens IFC files (STEP Part 21, schemas
    IFC4, IFC2x3, IFC2x2, IFC2x and IFC 2.0), gives every entity a typed Ruby
    class with attribute readers, and evaluates placements, curves, profiles,
    extruded solids and face sets into plain Ruby Arrays.
  DESC
  s.authors = ["Tessra developers"]
  s.license = "MIT"
  s.required_ruby_version = ">= 3.1"
  s.extensions = ["ext/tessra/extconf.rb"]
  s.bindir = "exe"
  s.executables = Dir.chdir(__dir__) { Dir["exe/*"].map { |f| File.basename(f) } }
  s.require_paths = ["lib"]
  # Sources of every native layer the extension links; tests and benchmarks
  # stay out of the gem.
  s.files = Dir.chdir(__dir__) do
    Dir["{CMakeLists.txt,cmake/**/*,README.md,LICENSE,VERSION,tessra.gemspec}",
        "{automation,reader,kernel,server}/**/*",
        "ext/tessra/**/*", "lib/**/*.rb", "exe/*", "docs/**/*.md", "samples/**/*"]
      .reject { |f| File.directory?(f) }
      .reject { |f| f =~ %r{(^|/)(test|fuzz)/} || f.end_with?(".gem") }
  end
end
