// Every text the page's script writes itself, in one place so that the page
// can be translated. The catalogue's own texts (lists, rough openings,
// messages about what was typed, warnings about a size's figures) come from
// the module and are shown as they are.
export const strings = {
  // A rough opening's accessible name followed by its figure.
  namedValue: (name, value) => (value ? `${name}: ${value}` : name),

  // "How many fit, and the nearest": what a screen reader says after each
  // answer, and what heads the table.
  sizesFit: (count) => (count === 1 ? '1 size fits.' : `${count} sizes fit.`),
  nearest: (line, type, size, gap) => `Nearest: ${line} ${type} ${size}, gap ${gap} mm.`,
  // warning: the catalogue's own, about the nearest size's figures.
  warning: (warning) => `Note: ${warning}.`,
  noSizeFits: 'No offered size fits this opening within the tolerance. ' +
    'Check the measure and the unit, or allow a larger tolerance.',
  // hint: the catalogue's own, "width comes first: 48 x 36 1/2 fits 3 sizes".
  noSizeFitsSwapped: (hint) => `No offered size fits this opening, but ${hint}.`,

  // The gap column's second line: how the gap splits between the directions.
  gapParts: (width, height) => `width ${width}, height ${height}`,
};
