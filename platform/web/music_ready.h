// In a web page the track is decoded after musicOpen returns; the main loop polls for it.
#pragma once

enum class MusicReady { Decoding, Decoded, Failed };

MusicReady musicReady();  // Failed leaves the reason in musicError()
