# frozen_string_literal: true

require "securerandom"
require_relative "errors"

module TessraCLI
  # Output files that appear complete or not at all. Each target is written
  # to a temporary file in its own folder (so that the final rename stays on
  # one file system and is atomic) and renamed over the target only when
  # every file of the set is complete; a failed or interrupted run removes
  # its temporary files and leaves the previous outputs as they were. The
  # temporary files are created when the set is made, so that a folder that
  # is missing or not writable is reported before the long work starts.
  class SafeOutput
    # Plain words for the errors a write can meet.
    REASONS = {
      Errno::ENOENT => "the folder does not exist",
      Errno::ENOTDIR => "a part of the path is not a folder",
      Errno::EACCES => "permission denied",
      Errno::EPERM => "permission denied",
      Errno::EROFS => "the file system is read-only",
      Errno::ENOSPC => "the disk is full",
      Errno::EDQUOT => "the disk quota is used up",
      Errno::EISDIR => "it is a folder",
      Errno::ENAMETOOLONG => "the name is too long",
      Errno::EFBIG => "the file is too large for the file system",
      Errno::EIO => "input/output error on the device"
    }.freeze

    # Runs the block with a SafeOutput for +paths+ and commits it when the
    # block returns; anything raised discards the temporary files.
    def self.write(*paths)
      out = new(*paths)
      begin
        result = yield out
        out.commit
        result
      ensure
        out.discard
      end
    end

    def self.describe(error)
      REASONS.find { |klass, _| error.is_a?(klass) }&.last || error.message.sub(/\s*@.*\z/, "").downcase
    end

    attr_reader :paths

    def initialize(*paths)
      @paths = paths
      @temps = {}
      @ios = {}
      paths.each { |path| open_temp(path) }
    rescue StandardError
      discard
      raise
    end

    # The open (binary) stream of the temporary file that becomes +path+.
    def io(path = @paths.first) = @ios.fetch(path)

    # Appends bytes to the temporary file of +path+; a failure names the
    # target and the reason.
    def write(path, bytes)
      guard(path) { @ios.fetch(path).write(bytes) }
    end

    # An object that writes what is appended to it (<<) to +path+.
    def sink(path)
      out = self
      Object.new.tap { |o| o.define_singleton_method(:<<) { |bytes| out.write(path, bytes) && o } }
    end

    # Closes and renames every temporary file over its target, the last
    # path first (a companion such as OBJ's material library goes before the
    # file that names it).
    def commit
      @ios.each do |path, f|
        guard(path) do
          f.flush
          f.fsync
          f.close
        end
      end
      @paths.reverse_each { |path| guard(path) { File.rename(@temps.fetch(path), path) } }
      @temps.clear
      @ios.clear
    end

    # Removes what has not been committed.
    def discard
      @ios.each_value { |f| f.close unless f.closed? }
      @temps.each_value { |t| File.unlink(t) if File.exist?(t) }
      @ios.clear
      @temps.clear
    rescue SystemCallError
      nil
    end

    private

    def open_temp(path)
      raise Error, "cannot write #{path}: it is a folder" if File.directory?(path)

      dir = File.dirname(path)
      temp = File.join(dir, ".#{File.basename(path)}.#{SecureRandom.hex(4)}.tmp")
      guard(path) do
        raise(File.exist?(dir) ? Errno::ENOTDIR : Errno::ENOENT) unless File.directory?(dir)

        @ios[path] = File.open(temp, File::WRONLY | File::CREAT | File::EXCL | File::BINARY, 0o644)
        @temps[path] = temp
      end
    end

    def guard(path)
      yield
    rescue SystemCallError, IOError => e
      raise Error, "cannot write #{path}: #{self.class.describe(e)}"
    end
  end
end
