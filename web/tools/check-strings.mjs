// Refuses a page whose languages disagree: every lang/CODE.js must hold the
// same keys as lang/en.js, each of the same kind (text, table or function,
// with the same parameters), no text empty; every key the markup and the
// scripts name must be there; the English the markup shows before its
// script runs must be lang/en.js's; and the manifests must differ only in
// their language's members. Run by the build (AssembleSite.cmake).
//   node check-strings.mjs PAGE_FOLDER
// Prints each fault and exits 1 when there is any.
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';

const folder = process.argv[2];
if (!folder) {
  console.error('usage: node check-strings.mjs PAGE_FOLDER');
  process.exit(2);
}

const faults = [];

// A language file as the browser reads it: an ES module, whatever the
// package around it says .js files are.
async function loadTable(file) {
  const source = readFileSync(file, 'utf8');
  const module = await import(`data:text/javascript;charset=utf-8,${encodeURIComponent(source)}`);
  return module.strings;
}

function kind(value) {
  if (typeof value === 'function')
    return `function (${parameters(value)})`;
  if (value !== null && typeof value === 'object')
    return 'table';
  return typeof value;
}

// The parameter list as written: "(count)" and "count =>" read the same.
function parameters(fn) {
  const source = fn.toString();
  const found = /^(?:async\s*)?(?:function\s*[\w$]*\s*)?\(([^)]*)\)/.exec(source) ?? /^([\w$]+)\s*=>/.exec(source);
  return (found?.[1] ?? '?').split(',').map((p) => p.trim()).filter((p) => p !== '').join(', ');
}

function compare(reference, other, language, prefix = '') {
  for (const key of Object.keys(reference)) {
    const name = `${prefix}${key}`;
    if (!(key in other)) {
      faults.push(`${language}: no ${name}`);
      continue;
    }
    if (kind(reference[key]) !== kind(other[key]))
      faults.push(`${language}: ${name} is ${kind(other[key])}, in English ${kind(reference[key])}`);
    else if (kind(reference[key]) === 'table')
      compare(reference[key], other[key], language, `${name}.`);
  }
  for (const key of Object.keys(other)) {
    if (!(key in reference))
      faults.push(`${language}: ${prefix}${key} is not in English`);
  }
}

function checkTexts(table, language, prefix = '') {
  for (const [key, value] of Object.entries(table)) {
    if (typeof value === 'string' && value.trim() === '')
      faults.push(`${language}: ${prefix}${key} is empty`);
    else if (kind(value) === 'table')
      checkTexts(value, language, `${prefix}${key}.`);
  }
}

const langFolder = path.join(folder, 'lang');
const languages = readdirSync(langFolder).filter((f) => f.endsWith('.js')).map((f) => f.slice(0, -3)).sort();
if (!languages.includes('en'))
  faults.push('lang/en.js is missing');
const tables = {};
for (const language of languages) {
  tables[language] = await loadTable(path.join(langFolder, `${language}.js`));
  if (!tables[language] || typeof tables[language] !== 'object')
    faults.push(`lang/${language}.js exports no strings`);
}
const english = tables.en ?? {};
for (const language of languages) {
  checkTexts(tables[language] ?? {}, language);
  if (language !== 'en')
    compare(english, tables[language] ?? {}, language);
}

// The markup: data-s="key" and data-s-NAME="key", and the English it shows
// before the script has run.
const decode = (text) => text.replace(/&quot;/g, '"').replace(/&#39;/g, '\'').replace(/&lt;/g, '<')
  .replace(/&gt;/g, '>').replace(/&amp;/g, '&');
const html = readFileSync(path.join(folder, 'index.html'), 'utf8');
for (const tag of html.matchAll(/<([a-z][a-z0-9]*)\b([^>]*)>/g)) {
  const [whole, element, attributeText] = tag;
  const attributes = Object.fromEntries([...attributeText.matchAll(/([a-z-]+)(?:="([^"]*)")?/g)]
    .map(([, name, value]) => [name, decode(value ?? '')]));
  for (const [name, key] of Object.entries(attributes)) {
    if (name !== 'data-s' && !name.startsWith('data-s-'))
      continue;
    if (typeof english[key] !== 'string') {
      faults.push(`index.html: ${name}="${key}" names no text`);
      continue;
    }
    if (name === 'data-s') {
      // The element's own text up to its first tag.
      const rest = html.slice(tag.index + whole.length);
      const shown = decode(rest.slice(0, rest.search(/</)).trim());
      if (shown !== '' && shown !== english[key])
        faults.push(`index.html: <${element} data-s="${key}"> shows "${shown}", lang/en.js "${english[key]}"`);
    } else {
      const target = name.slice('data-s-'.length);
      if (target in attributes && attributes[target] !== english[key])
        faults.push(`index.html: ${target}="${attributes[target]}" beside ${name}="${key}", lang/en.js "${english[key]}"`);
    }
  }
}

// The scripts: every strings.key they name.
const scripts = readdirSync(folder, { recursive: true })
  .filter((f) => f.endsWith('.js') && !f.startsWith(`lang${path.sep}`));
for (const file of scripts) {
  const source = readFileSync(path.join(folder, file), 'utf8');
  for (const [, chain] of source.matchAll(/\bstrings((?:\.[A-Za-z_$][\w$]*)+)/g)) {
    let table = english;
    for (const key of chain.slice(1).split('.')) {
      if (table === null || typeof table !== 'object' || !(key in table)) {
        faults.push(`${file}: strings${chain} is not in lang/en.js`);
        break;
      }
      table = table[key];
    }
  }
}

// The manifests: one per language, the same but for the language's members.
const OwnMembers = ['name', 'short_name', 'description', 'lang'];
const manifests = readdirSync(folder).filter((f) => f.endsWith('.webmanifest'));
const shared = (manifest) => JSON.stringify(Object.fromEntries(Object.entries(manifest)
  .filter(([member]) => !OwnMembers.includes(member))));
const englishManifest = JSON.parse(readFileSync(path.join(folder, english.manifest ?? 'manifest.webmanifest'), 'utf8'));
for (const language of languages) {
  const file = tables[language]?.manifest;
  if (!manifests.includes(file)) {
    faults.push(`${language}: manifest ${file} is not in the page`);
    continue;
  }
  const manifest = JSON.parse(readFileSync(path.join(folder, file), 'utf8'));
  if (manifest.lang !== language)
    faults.push(`${file}: lang is ${manifest.lang}, not ${language}`);
  for (const member of OwnMembers.filter((m) => typeof manifest[m] !== 'string' || manifest[m] === ''))
    faults.push(`${file}: no ${member}`);
  if (shared(manifest) !== shared(englishManifest))
    faults.push(`${file}: differs from ${english.manifest} in more than ${OwnMembers.join(', ')}`);
}

for (const fault of faults)
  console.error(`check-strings: ${fault}`);
process.exit(faults.length > 0 ? 1 : 0);
