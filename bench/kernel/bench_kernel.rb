# frozen_string_literal: true

# Meshes a large model with the geometry kernel (Design#each_mesh: every
# product, openings cut) on 1 and 2 threads, and with web-ifc (OpenModel +
# StreamAllMeshes) on the same file, and prints the figures. Each run is a
# process of its own, so that its peak memory is its own.
#
#   ruby -I BUILD/ruby bench/kernel/bench_kernel.rb [--model FILE] [--size MB]
#        [--threads 1,2] [--no-webifc]
#
# Without --model the synthetic model of --size MB (default 100) is written
# to /tmp/synthetic<SIZE>.ifc by BUILD/bin/reader_bench_generate (every wall
# has an opening filled by a door). web-ifc comes from npm:
# (cd bench/kernel && npm install) first.
require "etc"
require "json"
require "optparse"
require "rbconfig"

ROOT = File.expand_path("../..", __dir__)

def clock = Process.clock_gettime(Process::CLOCK_MONOTONIC)

# The machine may be shared: the load average at the start, beside the times.
def load_average = File.read("/proc/loadavg").split.first.to_f rescue 0.0

# Peak resident memory of this process so far, in bytes (Linux).
def peak_rss
  File.read("/proc/self/status")[/^VmHWM:\s+(\d+) kB/, 1].to_i * 1024
rescue Errno::ENOENT
  0
end

# One Tessra run in this process: open, then mesh every product.
def tessra_run(model, threads)
  require "tessra"
  cpu0 = Process.clock_gettime(Process::CLOCK_PROCESS_CPUTIME_ID)
  t0 = clock
  design = Tessra.new.open_design(model)
  t_open = clock - t0
  triangles = 0
  t1 = clock
  run = design.each_mesh(threads: threads) { |mesh| triangles += mesh.triangle_count }
  t_mesh = clock - t1
  reasons = run.failures.map(&:reason).tally.max_by(3) { |_, n| n }.to_h
  { open_seconds: t_open, mesh_seconds: t_mesh, products: run.total, meshed: run.meshed,
    failures: run.failures.size, top_reasons: reasons, triangles: triangles, threads: run.threads,
    cpu_seconds: Process.clock_gettime(Process::CLOCK_PROCESS_CPUTIME_ID) - cpu0, peak_rss_bytes: peak_rss }
end

opts = { size: 100, threads: [1, 2], webifc: true }
OptionParser.new do |o|
  o.on("--model FILE") { |v| opts[:model] = v }
  o.on("--size MB", Integer) { |v| opts[:size] = v }
  o.on("--threads LIST", Array) { |v| opts[:threads] = v.map { |t| Integer(t) } }
  o.on("--no-webifc") { opts[:webifc] = false }
  o.on("--child THREADS", Integer) { |v| opts[:child] = v }
end.parse!

if opts[:child]
  puts JSON.generate(tessra_run(opts[:model], opts[:child]))
  exit
end

model = opts[:model]
unless model
  model = "/tmp/synthetic#{opts[:size]}.ifc"
  unless File.exist?(model)
    gen = ENV["TESSRA_BENCH_GENERATE"] || Dir[File.join(ROOT, "build*", "bin", "reader_bench_generate")].min
    abort "no model: give --model FILE or build reader_bench_generate" unless gen && File.executable?(gen)
    system(gen, model, opts[:size].to_s, exception: true)
  end
end

def mb(bytes) = format("%.0f MB", bytes / 1_048_576.0)

def child(cmd)
  out = IO.popen(cmd, err: %i[child out], &:read)
  raise "#{cmd.join(' ')} failed:\n#{out}" unless $?.success?

  JSON.parse(out.lines.last, symbolize_names: true)
end

# The folder of tessra.so given with -I, for the child processes.
ext_dir = $LOAD_PATH.find { |p| File.exist?(File.join(p, "tessra.so")) }&.then { |p| ["-I", p] } || []

puts format("model    %s (%s); %d cores, load average %.1f", model, mb(File.size(model)), Etc.nprocessors,
            load_average)
rows = []
opts[:threads].each do |n|
  r = child([RbConfig.ruby, *ext_dir, __FILE__,
             "--model", model, "--child", n.to_s])
  rows << ["Tessra #{n} thread#{n == 1 ? '' : 's'}", r]
  puts format("tessra   threads %d: open %.2f s, each_mesh %.2f s, total %.2f s; %d products, %d meshed, " \
              "%d failed, %d triangles; CPU %.2f s; peak RSS %s", n, r[:open_seconds], r[:mesh_seconds],
              r[:open_seconds] + r[:mesh_seconds], r[:products], r[:meshed], r[:failures], r[:triangles],
              r[:cpu_seconds], mb(r[:peak_rss_bytes]))
  puts "         failures: #{r[:top_reasons]}" unless r[:top_reasons].empty?
end

if opts[:webifc]
  script = File.join(__dir__, "webifc_meshes.js")
  if Dir.exist?(File.join(__dir__, "node_modules", "web-ifc"))
    w = child(["node", script, model])
    puts format("web-ifc  open %.2f s, StreamAllMeshes %.2f s, total %.2f s; %d products, %d geometries, " \
                "%d triangles; CPU %.2f s; peak RSS %s", w[:open_seconds], w[:mesh_seconds],
                w[:open_seconds] + w[:mesh_seconds], w[:products], w[:geometries], w[:triangles],
                w[:cpu_seconds], mb(w[:peak_rss_bytes]))
    web_total = w[:open_seconds] + w[:mesh_seconds]
    rows.each do |name, r|
      total = r[:open_seconds] + r[:mesh_seconds]
      puts format("%-18s %.2f x web-ifc's time (open + mesh)", name, total / web_total)
    end
  else
    puts "web-ifc  not installed: (cd bench/kernel && npm install)"
  end
end
