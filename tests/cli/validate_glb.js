// Runs the Khronos glTF validator on one .glb file and prints its report as JSON.
// Usage: node validate_glb.js VALIDATOR_DIR FILE.glb — exits 0 when the file has no errors.
const fs = require('fs');
const path = require('path');

const [validatorDir, file] = process.argv.slice(2);
const validator = require(path.join(validatorDir, 'node_modules', 'gltf-validator'));
const bytes = new Uint8Array(fs.readFileSync(file));
validator
  .validateBytes(bytes, {uri: path.basename(file), maxIssues: 50})
  .then((report) => {
    console.log(JSON.stringify(report.issues));
    process.exit(report.issues.numErrors === 0 ? 0 : 1);
  })
  .catch((error) => {
    console.error(String(error));
    process.exit(2);
  });
