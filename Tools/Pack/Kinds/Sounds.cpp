#include "Tools/Pack/Kinds.h"

#include <iterator>
#include <optional>
#include <sstream>

// Sound/SFX/x.sox, a recipe, becomes the effect x.wav; Sound/BGM/x.abc, a score, becomes the track x.mp3.
namespace Pack
{
namespace
{

using Words = std::vector<std::string>;

constexpr auto SAMPLE_RATE = "44100";
constexpr auto SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2";
/// The root mean square that every track is brought to, -23 dB, which leaves the effects in front.
constexpr double MUSIC_LEVEL = 0.07;

Words Join(Words first, const Words& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Words SplitWords(const std::string& line)
{
    std::istringstream stream(line);
    return {std::istream_iterator<std::string>(stream), {}};
}

std::string RunSox(const Path& source, const Words& arguments)
{
    // -R seeds the noise, so that the same recipe always gives the same bytes.
    return RunProgram(source, Join({"sox", "-R"}, arguments));
}

std::optional<double> FindNumberAfter(const std::string& text, std::string_view label)
{
    const size_t position = text.find(label);
    double number = 0;
    if (position != std::string::npos && std::istringstream(text.substr(position + label.size())) >> number)
    {
        return number;
    }
    return std::nullopt;
}

/// Each line of a recipe is a chain of sox effects. The last is applied to the mix of the sounds that the others make.
std::vector<Words> ReadRecipe(const Path& source)
{
    std::vector<Words> chains;
    std::istringstream lines(ReadFile(source));
    for (std::string line; std::getline(lines, line);)
    {
        if (Words chain = SplitWords(line.substr(0, line.find("# "))); !chain.empty())
        {
            chains.push_back(std::move(chain));
        }
    }
    if (chains.size() < 3)
    {
        throw cContentError(source, "a recipe needs at least two layers and a line for their mix");
    }
    return chains;
}

void PackEffect(const Path& source, Path name, const cOutputs& outputs)
{
    const std::vector<Words> chains = ReadRecipe(source);
    Words mix = {"-m"};
    for (size_t index = 0; index + 1 < chains.size(); ++index)
    {
        const Path layer = outputs.ScratchPathOf(std::to_string(index) + ".wav");
        RunSox(source, Join({"-r", SAMPLE_RATE, "-n", layer}, chains[index]));
        mix.push_back(layer);
    }
    const Path effect = outputs.PathOf("Sound/SFX" / name.replace_extension(".wav"));
    RunSox(source, Join(Join(mix, {"-b", "16", effect}), chains.back()));
}

Path Perform(const Path& score, const cOutputs& outputs)
{
    const Path midi = outputs.ScratchPathOf("score.mid");
    const std::string complaints = RunProgram(score, {"abc2midi", score, "-o", midi});
    if (complaints.find(" in line-char ") != std::string::npos)
    {
        throw cContentError(score, complaints);
    }
    Path performance = outputs.ScratchPathOf("performance.wav");
    RunProgram(score,
               {"fluidsynth", "-niq", "-C0", "-r", SAMPLE_RATE, "-O", "s32", "-F", performance, SOUND_FONT, midi});
    return performance;
}

/// Lays what rings on after the last bar over the first, so that the track repeats without a seam.
Path CloseLoop(const Path& score, const Path& performance, double seconds, const cOutputs& outputs)
{
    const Path tail = outputs.ScratchPathOf("tail.wav");
    Path loop = outputs.ScratchPathOf("loop.wav");
    RunSox(score, {performance, tail, "trim", std::to_string(seconds)});
    RunSox(score, {"-m", performance, tail, loop, "trim", "0", std::to_string(seconds)});
    return loop;
}

double MeasureLevel(const Path& score, const Path& sound)
{
    const double level = FindNumberAfter(RunSox(score, {sound, "-n", "stat"}), "RMS     amplitude:").value_or(0);
    if (level <= 0)
    {
        throw cContentError(score, "is silent");
    }
    return level;
}

void PackTrack(const Path& score, Path name, const cOutputs& outputs)
{
    Path sound = Perform(score, outputs);
    if (const std::optional<double> seconds = FindNumberAfter(ReadFile(score), "\nN:Loops after "))
    {
        sound = CloseLoop(score, sound, *seconds, outputs);
    }
    const Path levelled = outputs.ScratchPathOf("levelled.wav");
    RunSox(score, {sound, "-b", "16", levelled, "vol", std::to_string(MUSIC_LEVEL / MeasureLevel(score, sound))});
    const Path track = outputs.PathOf("Sound/BGM" / name.replace_extension(".mp3"));
    RunProgram(score, {"lame", "--quiet", "-q", "7", "-b", "128", levelled, track});
}

}

void AddSoundJobs(cPlan& plan)
{
    plan.AddForEachFile("Sound/BGM", ".abc", PackTrack);
    plan.AddForEachFile("Sound/SFX", ".sox", PackEffect);
}

}
