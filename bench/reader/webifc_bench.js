// Times web-ifc on an IFC file the way the reader benchmark times Tessra's
// reader: open the model, then ask every instance for its type. Prints one
// JSON object. Usage: node webifc_bench.js FILE [--every-attribute]
const fs = require("fs");
const path = require("path");

async function main() {
  const file = process.argv[2];
  const everyAttribute = process.argv.includes("--every-attribute");
  const WebIFC = require(path.join(__dirname, "node_modules", "web-ifc", "web-ifc-api-node.js"));
  const api = new WebIFC.IfcAPI();
  await api.Init();
  const data = fs.readFileSync(file);
  const t0 = process.hrtime.bigint();
  const model = api.OpenModel(new Uint8Array(data.buffer, data.byteOffset, data.byteLength));
  const t1 = process.hrtime.bigint();
  const lines = api.GetAllLines(model);
  let instances = 0;
  let typeSum = 0;
  for (let i = 0; i < lines.size(); i++) {
    typeSum += api.GetLineType(model, lines.get(i));
    instances++;
  }
  const t2 = process.hrtime.bigint();
  let attributeSeconds = null;
  if (everyAttribute) {
    for (let i = 0; i < lines.size(); i++) api.GetLine(model, lines.get(i), false);
    attributeSeconds = Number(process.hrtime.bigint() - t2) / 1e9;
  }
  api.CloseModel(model);
  console.log(JSON.stringify({
    open_seconds: Number(t1 - t0) / 1e9,
    walk_seconds: Number(t2 - t1) / 1e9,
    attribute_seconds: attributeSeconds,
    instances,
    type_sum: typeSum,
    peak_rss_bytes: process.resourceUsage().maxRSS * 1024,
  }));
}

main().catch((e) => {
  console.error(String(e && e.stack || e));
  process.exit(1);
});
