"""Orca's own customisation hook, loaded from the preferences folder the test
starts Orca with. It switches braille off and replaces the sound stack with a
speech server that appends every utterance to the file named by
QUORVEL_ORCA_SPEECH_LOG, one JSON object a line, so that a test reads what a
listener would hear: {"say": text} for speech, {"key": name} for the echo of a
key and {"char": character} for a character read on its own."""

import json
import os

from orca import settings
from orca import speechserver

LOG = os.environ["QUORVEL_ORCA_SPEECH_LOG"]


class SpeechServer(speechserver.SpeechServer):
    _active = None

    @staticmethod
    def getFactoryName():
        return "utterance log"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._active is None:
            SpeechServer._active = SpeechServer()
        return SpeechServer._active

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._active = None

    def getInfo(self):
        return ["utterance log", "log"]

    def getVoiceFamilies(self):
        return []

    def _write(self, kind, text):
        if text:
            with open(LOG, "a", encoding="utf-8") as log:
                log.write(json.dumps({kind: text}) + "\n")

    def speak(self, text=None, acss=None, interrupt=True):
        self._write("say", text)

    def speakCharacter(self, character, acss=None):
        self._write("char", character)

    def speakKeyEvent(self, event, acss=None):
        self._write("key", event.getKeyName())

    def sayAll(self, utteranceIterator, progressCallback):
        for context, _acss in utteranceIterator:
            self._write("say", context.utterance)
            progressCallback(context, speechserver.SayAllContext.COMPLETED)

    def stop(self):
        pass

    def shutdown(self):
        SpeechServer._active = None

    def reset(self, text=None, acss=None):
        pass


# Orca imports its speech factory by module name; this module is already
# loaded under its own.
settings.speechServerFactory = __name__
settings.speechFactoryModules = [__name__]
settings.speechServerInfo = None
# Braille would retry its absent display on every key.
settings.enableBraille = False
settings.enableBrailleMonitor = False
