// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// The sound output over the PulseAudio protocol, which PulseAudio and PipeWire (pipewire-pulse)
// both speak: libpulse's asynchronous API on a threaded main loop of its own. Every call takes
// the loop's lock for as long as it asks or tells the loop something, never while the loop waits
// for the server.
//
// Each sound is one playback stream that gets all its samples at once (its buffer holds the
// whole sound, 1.1 MB for the 3-second sweep), so that nothing the machine is busy with can make
// it run dry; stopping disconnects the stream, and the server drops what it holds of it at once.
// A sound that has played to its end disconnects its stream too: a stream left connected, even
// empty, keeps the user's sound device running for good. The next sound makes a stream of its
// own in any case, so its start takes as long as before.
//
// How far the listener has heard comes from the server's own reports of its playing position,
// asked for at every look, and runs on by the local clock only for a short while past the last
// report: a server that plays late or stalls holds the reading point back with it.

#include "sound/sound_output.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>
#include <vector>

namespace {

using kurvalon::SoundOutput;

constexpr std::uint32_t rate = 48000;
constexpr pa_sample_spec sampleFormat {PA_SAMPLE_FLOAT32LE, rate, 2};
constexpr std::size_t frameBytes = 2 * sizeof(float);
// The reading point may run past the server's last report by about two of its looks.
constexpr pa_usec_t aheadOfReport = 40000; // microseconds

class PulseOutput final : public SoundOutput
{
public:
    PulseOutput()
        : loop(pa_threaded_mainloop_new())
    {
        if (!loop)
            throw std::bad_alloc();
        pa_threaded_mainloop_set_name(loop, "kurvalon-sound");
        if (pa_threaded_mainloop_start(loop) < 0) {
            pa_threaded_mainloop_free(loop);
            throw std::bad_alloc();
        }
        const Lock lock(loop);
        connectLater();
    }

    ~PulseOutput() override
    {
        {
            const Lock lock(loop);
            closing = true;
            dropStream();
            dropContext();
        }
        pa_threaded_mainloop_stop(loop);
        pa_threaded_mainloop_free(loop);
    }

    PulseOutput(const PulseOutput &) = delete;
    PulseOutput &operator=(const PulseOutput &) = delete;

    Status status() const override
    {
        const Lock lock(loop);
        return state;
    }

    void play(const float *samples, std::size_t frames) override
    {
        const Lock lock(loop);
        dropStream();
        sound.assign(samples, samples + 2 * frames);
        written = 0;
        heard = 0;
        active = !sound.empty();
        waiting = false;
        if (!active)
            return;
        switch (state) {
        case Status::ready:
            startStream();
            break;
        case Status::connecting:
            waiting = true;
            break;
        case Status::unavailable:
            waiting = true;
            state = Status::connecting;
            connectLater();
            break;
        }
    }

    void stop() override
    {
        const Lock lock(loop);
        dropStream();
        waiting = false;
        active = false;
    }

    Progress progress() const override
    {
        const Lock lock(loop);
        if (!active)
            return {false, heard};
        askForTiming();
        return {true, heardNow()};
    }

private:
    class Lock
    {
    public:
        explicit Lock(pa_threaded_mainloop *loop)
            : loop(loop)
        {
            pa_threaded_mainloop_lock(loop);
        }
        ~Lock() { pa_threaded_mainloop_unlock(loop); }
        Lock(const Lock &) = delete;
        Lock &operator=(const Lock &) = delete;

    private:
        pa_threaded_mainloop *loop;
    };

    std::int64_t frames() const { return static_cast<std::int64_t>(sound.size() / 2); }

    // The connection is made in the loop's thread: where the client configuration lets libpulse
    // start a sound server of the user's, it waits for that server there, not in the caller's.
    void connectLater()
    {
        pa_mainloop_api_once(
            pa_threaded_mainloop_get_api(loop),
            [](pa_mainloop_api *, void *self) { static_cast<PulseOutput *>(self)->connect(); },
            this);
    }

    void connect()
    {
        if (closing)
            return;
        dropContext();
        pa_proplist *properties = pa_proplist_new();
        pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Kurvalon");
        pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, KURVALON_APP_ID);
        pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, KURVALON_APP_ID);
        context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop), "Kurvalon",
                                               properties);
        pa_proplist_free(properties);
        if (!context) {
            fail();
            return;
        }
        pa_context_set_state_callback(context, &PulseOutput::onContextState, this);
        if (pa_context_connect(context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0)
            fail();
    }

    void fail()
    {
        state = Status::unavailable;
        dropStream();
        waiting = false;
        active = false;
    }

    static void onContextState(pa_context *context, void *data)
    {
        auto &self = *static_cast<PulseOutput *>(data);
        if (context != self.context)
            return;
        switch (pa_context_get_state(context)) {
        case PA_CONTEXT_READY:
            self.state = Status::ready;
            if (self.waiting) {
                self.waiting = false;
                self.startStream();
            }
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            self.fail();
            break;
        default:
            break;
        }
    }

    void startStream()
    {
        pa_proplist *properties = pa_proplist_new();
        // An aid for the user, as a screen reader's voice is: mixers and role policies tell it
        // from music.
        pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "a11y");
        pa_proplist_sets(properties, PA_PROP_MEDIA_NAME, "Kurve als Klang");
        stream = pa_stream_new_with_proplist(context, "Kurve als Klang", &sampleFormat, nullptr,
                                             properties);
        pa_proplist_free(properties);
        if (!stream) {
            active = false;
            return;
        }
        pa_stream_set_state_callback(stream, &PulseOutput::onStreamState, this);
        pa_stream_set_write_callback(stream, &PulseOutput::onWrite, this);
        // The buffer takes the whole sound; playing starts as soon as it is there.
        const std::size_t bytes = std::min<std::size_t>(sound.size() * sizeof(float),
                                                        std::numeric_limits<std::uint32_t>::max());
        const std::uint32_t whole = static_cast<std::uint32_t>(bytes);
        const std::uint32_t chosen = std::numeric_limits<std::uint32_t>::max();
        pa_buffer_attr attributes {std::max(whole, 4u << 20), whole, chosen, chosen, chosen};
        const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_INTERPOLATE_TIMING
                                                          | PA_STREAM_AUTO_TIMING_UPDATE);
        if (pa_stream_connect_playback(stream, nullptr, &attributes, flags, nullptr, nullptr) < 0) {
            dropStream();
            active = false;
        }
    }

    static void onStreamState(pa_stream *stream, void *data)
    {
        auto &self = *static_cast<PulseOutput *>(data);
        if (stream == self.stream && pa_stream_get_state(stream) == PA_STREAM_FAILED) {
            self.dropStream();
            self.active = false;
        }
    }

    static void onWrite(pa_stream *stream, std::size_t requested, void *data)
    {
        auto &self = *static_cast<PulseOutput *>(data);
        if (stream != self.stream)
            return;
        const std::size_t left = (self.sound.size() - self.written) * sizeof(float);
        const std::size_t bytes = std::min(requested, left) / frameBytes * frameBytes;
        if (bytes == 0)
            return;
        // Without a free callback libpulse copies the samples.
        if (pa_stream_write(stream, self.sound.data() + self.written, bytes, nullptr, 0,
                            PA_SEEK_RELATIVE)
            < 0)
            return;
        self.written += bytes / sizeof(float);
        if (self.written == self.sound.size()) {
            if (pa_operation *drain = pa_stream_drain(stream, &PulseOutput::onDrained, &self))
                pa_operation_unref(drain);
        }
    }

    static void onDrained(pa_stream *stream, int success, void *data)
    {
        auto &self = *static_cast<PulseOutput *>(data);
        if (stream != self.stream || !success)
            return;
        // Played out: the stream goes, so that the sink can go idle.
        self.dropStream();
        self.heard = self.frames();
        self.active = false;
    }

    // One timing request at a time: the reading point looks about 60 times a second.
    void askForTiming() const
    {
        if (!stream || timingAsked || pa_stream_get_state(stream) != PA_STREAM_READY)
            return;
        if (pa_operation *update = pa_stream_update_timing_info(
                stream,
                [](pa_stream *, int, void *data) {
                    static_cast<const PulseOutput *>(data)->timingAsked = false;
                },
                const_cast<PulseOutput *>(this))) {
            timingAsked = true;
            pa_operation_unref(update);
        }
    }

    std::int64_t heardNow() const
    {
        pa_usec_t played = 0;
        if (!stream || pa_stream_get_time(stream, &played) < 0)
            return heard;
        // The interpolated time, but never further than a little past what the server last
        // reported as played: its read index less what still lies in the sink.
        if (const pa_timing_info *timing = pa_stream_get_timing_info(stream)) {
            const pa_usec_t read = pa_bytes_to_usec(
                static_cast<std::uint64_t>(std::max<std::int64_t>(timing->read_index, 0)),
                &sampleFormat);
            const pa_usec_t reported = read > timing->sink_usec ? read - timing->sink_usec : 0;
            played = std::min(played, reported + aheadOfReport);
        }
        const auto at = static_cast<std::int64_t>(played * rate / 1000000);
        return std::clamp<std::int64_t>(at, 0, frames());
    }

    void dropStream()
    {
        if (!stream)
            return;
        heard = heardNow();
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        pa_stream_disconnect(stream);
        pa_stream_unref(stream);
        stream = nullptr;
        timingAsked = false;
    }

    void dropContext()
    {
        if (!context)
            return;
        pa_context_set_state_callback(context, nullptr, nullptr);
        pa_context_disconnect(context);
        pa_context_unref(context);
        context = nullptr;
    }

    pa_threaded_mainloop *const loop;
    // The rest is the loop's, read and written under its lock.
    pa_context *context = nullptr;
    pa_stream *stream = nullptr;
    Status state = Status::connecting;
    std::vector<float> sound;
    std::size_t written = 0; // samples given to the stream
    bool waiting = false; // the sound waits for the connection
    bool active = false;
    std::int64_t heard = 0; // where the last sound ended or was stopped
    bool closing = false; // a connection asked for before must not be made any more
    mutable bool timingAsked = false; // a timing request of the stream is under way
};

} // namespace

extern "C" __attribute__((visibility("default"))) SoundOutput *kurvalon_create_sound_output()
{
    try {
        return new PulseOutput;
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}
