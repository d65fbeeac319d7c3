# frozen_string_literal: true

module TessraCLI
  # A failure the command reports in one line and exits 1 for: a missing
  # or unreadable file, a file that is not IFC, an unsupported schema, a
  # model the extension cannot open.
  class Error < StandardError; end

  # Wrong command-line arguments: reported with a pointer to --help, exit 2.
  class UsageError < Error; end
end
