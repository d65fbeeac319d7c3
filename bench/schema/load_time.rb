# Load time of the extension: `require "tessra"` builds the whole schema
# binding (4 schema modules, 528 enumeration modules, 1942 classes, 4382
# readers), so this is the figure to keep small. Then the time that
# `require "tessra/ifc4"` adds (SCHEMA_IFC4: 207 enumeration modules, 776
# classes, 1491 readers). Each run is a fresh interpreter; each time covers
# its require alone.
#
#   ruby bench/schema/load_time.rb [EXTENSION_DIR] [RUNS]
#
# EXTENSION_DIR is the folder holding tessra.so (default: build/ruby).
require "rbconfig"

ext_dir = File.expand_path(ARGV[0] || File.join(__dir__, "..", "..", "build", "ruby"))
runs = Integer(ARGV[1] || 20)
abort "no tessra.so in #{ext_dir}" unless File.exist?(File.join(ext_dir, "tessra.#{RbConfig::CONFIG['DLEXT']}"))

probe = <<~RUBY
  t = Process.clock_gettime(Process::CLOCK_MONOTONIC)
  require "tessra"
  t = Process.clock_gettime(Process::CLOCK_MONOTONIC) - t
  classes = %w[SCHEMA_IFC2X3 SCHEMA_IFC2X2_FINAL SCHEMA_IFC2X_FINAL SCHEMA_IFC20_longform].sum do |n|
    m = Object.const_get(n)
    m.constants.count { |c| m.const_get(c).is_a?(Class) }
  end
  u = Process.clock_gettime(Process::CLOCK_MONOTONIC)
  require "tessra/ifc4"
  u = Process.clock_gettime(Process::CLOCK_MONOTONIC) - u
  ifc4 = SCHEMA_IFC4.constants.count { |c| SCHEMA_IFC4.const_get(c).is_a?(Class) }
  print t * 1000, " ", classes, " ", u * 1000, " ", ifc4
RUBY

runs_out = Array.new(runs) do
  out = IO.popen([RbConfig.ruby, "-I#{ext_dir}", "-e", probe], &:read)
  abort "load failed" unless $?.success?
  ms, classes, ifc4_ms, ifc4_classes = out.split
  abort "binding incomplete: #{classes} classes" unless classes.to_i == 1942
  abort "IFC4 binding incomplete: #{ifc4_classes} classes" unless ifc4_classes.to_i == 776
  [ms.to_f, ifc4_ms.to_f]
end

[["require \"tessra\"", 0], ["then require \"tessra/ifc4\"", 1]].each do |label, column|
  times = runs_out.map { |r| r[column] }.sort
  printf("%s: median %.1f ms, min %.1f ms, max %.1f ms over %d runs (%s)\n",
         label, times[times.size / 2], times.first, times.last, runs, ext_dir)
end
