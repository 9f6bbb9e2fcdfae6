// @ts-check
// What is said of a fit search's answer, on the Sizes view and in the Job
// view's opening form alike: which measures were used when there were
// several, how many sizes fit and the nearest (with its warning), or why
// none does.
import { strings } from '../language.js';
import { gapText } from '../lib/gaps.js';

/**
 * @param {import('../quorvel-web.js').Catalogue} catalogue
 * @param {import('../quorvel-web.js').FitAnswer} answer
 */
export function fitSummary(catalogue, answer) {
  if (answer.error)
    return catalogue.say(answer.error);
  const [first] = answer.matches;
  const parts = [catalogue.say(answer.measuresNote)];
  if (!first)
    parts.push(answer.swappedHint ? strings.noSizeFitsSwapped(catalogue.say(answer.swappedHint)) : strings.noSizeFits);
  else
    parts.push(strings.sizesFit(answer.matches.length),
      strings.nearest(first.line, first.type, first.size, gapText(first.totalGapMm)),
      first.warning ? strings.warning(catalogue.say(first.warning)) : '');
  return parts.filter((part) => part !== '').join(' ');
}
