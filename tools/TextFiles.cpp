// The text and record files of the data folder: help page, display-mode script, names file, score tables.
#include "TextFiles.h"

// Builds the complete contents of several data files as strings, without reading or writing
// anything itself. The functions share no state and can be called in any order; saving the result
// is left to the caller. The help page and the script are plain text, while the names file and the
// score table are binary. Those two contain zero bytes, so they must be handled by their size and
// not as C strings, and saved without newline translation.
std::string HelpPage() {
  // The raw literal keeps quotes and line breaks as typed and ends at the first closing
  // parenthesis directly followed by a double quote, so the page text must not contain that pair.
  // The doctype follows the opening parenthesis at once to keep a blank line out of the start of
  // the file. The links in the nav block work only while their targets match the heading ids, as
  // "#market" does with id="market", so rename both together. Rules quoted in the text, such as
  // five minutes for a half turn, are fixed wording and must be edited by hand when the game
  // changes.
  return R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Kormak - How to play</title>
<style>
body { background: #10161e; color: #dfe4e8; font-family: Arial, Helvetica, sans-serif; margin: 0; }
header { background: #142850; border-bottom: 3px solid #dea63a; padding: 16px 32px; }
h1 { color: #dea63a; margin: 0; letter-spacing: 4px; }
main { max-width: 820px; padding: 8px 32px 40px; }
h2 { color: #dea63a; border-bottom: 1px solid #607488; padding-bottom: 4px; margin-top: 28px; }
li { margin: 4px 0; }
nav a { color: #50b4d2; margin-right: 14px; }
.note { color: #b0bcc8; font-style: italic; }
</style>
</head>
<body>
<header><h1>KORMAK</h1><div>Private intelligence agency - how to play</div></header>
<main>
<nav>
<a href="#start">Starting</a><a href="#map">World map</a><a href="#travel">Travel</a><a href="#market">Market</a>
<a href="#stations">Stations</a><a href="#units">Units</a><a href="#actions">Actions</a><a href="#combat">Combat</a>
<a href="#end">Winning and losing</a>
</nav>

<h2 id="start">Starting a mission</h2>
<p>You run a private agency through one mission at a time. Choose <b>New Game</b> on the main menu, pick a
mission from the list (the first one is a guided tutorial), choose your character and name your agency.
The briefing then tells you the goal and the deadline.</p>
<ul>
<li><b>Quick profit</b>: raise the agency's profit to the amount the briefing names.</li>
<li><b>Profit in a number of days</b>: make as much profit as you can before the deadline day.</li>
<li><b>Find and destroy</b>: find the target the briefing names and defeat it before the deadline.</li>
</ul>

<h2 id="map">The world map</h2>
<p>The world map is the centre of the game. The world view shows all countries; click a continent name to
see that continent, and use the arrows at the map's edge to move on to the next continent. The buttons on the
right open the market, your stations, your escort and the country actions. The panel at the bottom right
shows your cash, the free and the maximum cargo, the speed of your planes, the day and the time.</p>
<p>The map can colour the countries by their political status or by their relation to your agency; the legend
in a corner of the map explains the colours. A country at war or under sanctions is a risky place to trade.</p>

<h2 id="travel">Travel</h2>
<p>Click a country to plan a trip. The travel window shows the distance, the flight time and whether you own a
station there. Choose <b>TRAVEL</b> to fly. The clock moves on by the flight time; your flight may be
intercepted on the way, and on arrival you may meet customs, police, criminals or an enemy group.
Weapons of mass destruction in the cargo draw the attention of the authorities.</p>
<p>Your speed is that of your slowest cargo plane, and the cargo planes carry everything you buy.</p>

<h2 id="market">The market</h2>
<p>Every country has its own market with its own prices, and prices drift from day to day. Buy where goods are
cheap and sell where they are dear. The upper list shows the offers of the category you choose; the lower
list is your cargo with the price you paid and what the market offers for it now. Buying needs both cash and
free cargo room.</p>
<p>A spy report, drawn from the stations you own, shows where an item sells for the most.</p>

<h2 id="stations">Stations</h2>
<p>A station can be established in the country you are in and improved step by step: Cell, House, Building,
Complex and Base. Each step holds more units and defends better. Stations earn a daily profit that is paid in
the end-of-day report, keep units on guard and may be attacked by enemy agencies.</p>

<h2 id="units">Units</h2>
<p>Every unit is shown as a card: its portrait, a symbol of its kind, its rank and its strengths. There are
five strengths, one for each kind of battle: <b>Army</b>, <b>Urban</b>, <b>Air</b>, <b>Legal</b> and
<b>Convert</b>. Units gain experience in battle and rise in rank. Units travel with you as your escort or
stay in a station; the escort screen lets you repair or sell them.</p>

<h2 id="actions">Country actions</h2>
<p>In the country where you are you may rob a bank, attempt a coup, steal documents or eliminate a politician.
Each action asks you to confirm first and is fought out against the country's forces.</p>

<h2 id="combat">Combat</h2>
<p>A battle is fought in one strength, chosen by the kind of encounter. First deploy your units on your side
of the field, then press <b>FIGHT</b> to play one turn: the units of both sides attack and the hits lower the
strength of their targets until a side is beaten. Each half turn moves the clock by five minutes. Some
encounters can be settled without a fight: paying a tax, retreating or letting a group go.</p>

<h2 id="end">Winning and losing</h2>
<ul>
<li>A mission with a deadline is lost once the day passes the deadline day.</li>
<li>Any mission is lost when a battle away from your stations is lost, when your character is lost or when
your last cargo plane is lost.</li>
<li>When the mission is decided you see the result, the statistics and your score. After a win the score
enters the table of the ten best for that mission.</li>
</ul>
<p>Use <b>Save</b> on the map to keep a game and <b>Load Game</b> on the main menu to go on with it.</p>
<p class="note">Every screen with a "?" button has a quick help page of its own.</p>
</main>
</body>
</html>
)";
}

// The "#!" must stay the first two bytes, or the system will not pick the shell from it. The
// script does nothing but exit with 0, so whoever runs it sees success. Only the text is made
// here; permission to execute it is not part of the string.
std::string DisplayModeScript() {
  // The game plays in its own 800 x 600 window, so the desktop's screen mode is left as it is.
  return "#!/bin/sh\n"
         "# Display mode switch of Kormak: the game runs in its own window and needs no change.\n"
         "exit 0\n";
}

// The result is always 38 bytes. The first record fills bytes 0 to 18 and the second bytes 19 to
// 37, with no separator, so a record can be found only by its fixed position.
std::string DefaultNamesFile() {
  // Two short-string records of 19 bytes: a length byte and 18 characters.
  auto record = [](const std::string& s) {
    // Starting from 19 zero bytes gives the unused tail a defined value, so the same text always
    // yields the same record.
    std::string r(19, '\0');
    // Longer text is cut to its first 18 bytes: 25 characters would be stored as 18, with a length
    // byte of 18. The template argument is needed because size() and the literal have different
    // types.
    const std::size_t n = std::min<std::size_t>(s.size(), 18);
    // The length is stored as a raw byte value, not as a digit: a text of 11 characters starts
    // with the byte 11. The limit of 18 keeps it well within a char.
    r[0] = static_cast<char>(n);
    // Exactly n bytes are replaced by n bytes, so the record stays 19 long; inserting instead
    // would push the second record out of place. Empty text replaces nothing and leaves the record
    // all zeros.
    r.replace(1, n, s.substr(0, n));
    return r;
  };
  // The order is part of the format. The second text has 15 characters, so its length byte is at
  // 19, its text at 20 to 34 and zeros at 35 to 37.
  return record("Alex Morgan") + record("Blue Eagle Inc.");
}

// The count constructor is needed here: a string built from a "\0" literal would stop at the first
// zero and come out empty. A table without scores therefore still has its full 720 bytes.
std::string EmptyScoreTable() { return std::string(720, '\0'); }
