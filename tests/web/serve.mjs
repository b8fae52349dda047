// Serves the built web version on the loopback address and prints the address to open:
//   node tests/web/serve.mjs BUILD_WEB [PORT]     (PORT 8000 unless given; 0 picks a free one)
import { serveFolder } from './server.mjs';

const [folder, port = '8000'] = process.argv.slice(2);
if (!folder) {
  console.error('usage: node serve.mjs BUILD_WEB [PORT]');
  process.exit(2);
}
const { address } = await serveFolder(folder, Number(port));
console.log(`The program is served at ${address} - open it in a browser (Ctrl+C stops the server).`);
