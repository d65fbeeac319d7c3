# Reads GlobalId and Name of every IfcRoot instance of a model from Ruby
# through the generated attribute readers (wall.global_id, wall.name): each
# read is a chain of late-bound calls into the model server. Prints reads
# per second.
#
#   ruby -I BUILD/ruby bench/server/read_roots.rb MODEL.ifc
#
# Make a model with reader_bench_generate (bench/reader).
require "tessra"

path = ARGV[0] or abort "usage: ruby read_roots.rb MODEL.ifc"
clock = -> { Process.clock_gettime(Process::CLOCK_MONOTONIC) }

t0 = clock.call
design = Tessra.new.open_design(path) or abort "#{path}: schema not supported"
open_seconds = clock.call - t0

t0 = clock.call
roots = design.find_objects("IfcRoot")
instances = reads = bytes = 0
roots.each do |root|
  id = root.global_id
  name = root.name
  instances += 1
  reads += 2
  bytes += id.bytesize + (name ? name.bytesize : 0)
end
read_seconds = clock.call - t0

printf("model            %s\n", path)
printf("open             %.3f s\n", open_seconds)
printf("IfcRoot          %d instances\n", instances)
printf("attribute reads  %d in %.3f s (%d bytes of text)\n", reads, read_seconds, bytes)
printf("reads per second %.0f\n", read_seconds > 0 ? reads / read_seconds : 0)
printf("peak RSS         %.1f MB\n", File.read("/proc/self/status")[/VmHWM:\s+(\d+)/, 1].to_i / 1024.0)
