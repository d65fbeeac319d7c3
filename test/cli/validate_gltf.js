// Validates .glb files with the Khronos glTF validator and prints one JSON
// line per file: {"file", "errors", "warnings", "messages"}.
//   node validate_gltf.js FILE.glb...
const fs = require("fs");
const validator = require("gltf-validator");

async function main() {
  for (const file of process.argv.slice(2)) {
    const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)), { maxIssues: 50 });
    const issues = report.issues;
    const messages = issues.messages.map((m) => `${m.severity} ${m.code} ${m.pointer || ""} ${m.message}`);
    console.log(JSON.stringify({ file, errors: issues.numErrors, warnings: issues.numWarnings, messages }));
  }
}

main().catch((e) => {
  console.error(String(e));
  process.exit(1);
});
