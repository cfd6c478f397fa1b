#pragma once

// The headset host's echo-cancellation recommendation for a microphone and
// speaker pair: writes it into *enableAEC (or leaves it) and answers 0.
extern "C" int VVHost_GetRecommendAecOption(const char* micID, const char* spkID, bool* enableAEC);
