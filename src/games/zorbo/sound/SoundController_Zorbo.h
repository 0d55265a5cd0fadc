/*
 * Defines the numeric ids by which the game's screens ask for music and effects, and ties the
 * shared sound code to this game. SoundTag is passed as a template argument, so CustomSound and
 * the controller base become types of their own for this game and share no static members with
 * those of another tag. Screens reach the controller through Zorbo::soundController, test that
 * pointer first and then pass an id to calls such as playSound and stopSound. The ids select
 * entries by number, so an id and its table row have to change together.
 */
#pragma once

#include <span>

#include "games/common/sound/CustomSound.h"
#include "games/common/sound/SoundController.h"
#include "games/common/sound/SoundEntry.h"

namespace zorbo {

// Names this game to the shared sound code: its own CustomSound and
// controller classes, and the prefix of its script keys.
struct SoundTag {
  // A compile-time constant, so the shared templates can read it from the type without an object
  // of SoundTag.
  static constexpr const char* kGame = "Zorbo";
};

using CustomSound = common::CustomSound<SoundTag>;

// The sound controller of the alien-care story game Zorbo: one sound object per id below,
// built with the controller. Music ids index `musics`, effect ids `sounds`.
class SoundController_Zorbo : public common::SoundController<SoundTag> {
 public:
  // Music ids run from 0 to 11 without a gap. They are plain ints and overlap the effect ids:
  // MUSIC_WELCOME and SOUND_CLICK are both 0, so the compiler accepts a music id passed to
  // playSound, where it would be taken for an effect.
  static constexpr int MUSIC_WELCOME = 0;
  static constexpr int MUSIC_BATHROOM = 1;
  static constexpr int MUSIC_JOINT = 2;
  static constexpr int MUSIC_KITCHEN = 3;
  static constexpr int MUSIC_LEVEL1_SCR2 = 4;
  static constexpr int MUSIC_LEVEL1 = 5;
  static constexpr int MUSIC_NIGHT = 6;
  static constexpr int MUSIC_SPACESHIP = 7;
  static constexpr int MUSIC_WIN = 8;
  static constexpr int MUSIC_LOSE = 9;
  static constexpr int MUSIC_LEVELSELECTION = 10;
  static constexpr int MUSIC_LIVINGROOM = 11;

  // Effect ids start again at 0 and have gaps: 23, 45 to 48 and 175 to 200 have no name here. A
  // list indexed directly by id needs 221 places, although 190 ids are named.
  static constexpr int SOUND_CLICK = 0;
  // Selection_Zorbo starts this when the pointer enters BtnPlay and stops it when the pointer
  // leaves, so it does not run on after the hover.
  static constexpr int SOUND_MOUSEOVER = 1;
  static constexpr int SOUND_LEVELUP = 2;
  static constexpr int SOUND_SOB = 3;
  static constexpr int SOUND_TENSE = 4;
  static constexpr int SOUND_WATCH = 5;
  static constexpr int SOUND_OK = 6;
  static constexpr int SOUND_TOVI_TALK = 7;
  static constexpr int SOUND_TOVI_SHOCKED = 8;
  static constexpr int SOUND_TOVI_LAUGH = 9;
  static constexpr int SOUND_KNOCK = 10;
  static constexpr int SOUND_DOOR_OPEN = 11;
  static constexpr int SOUND_BATHROOM_BUBBLE = 12;
  static constexpr int SOUND_MOM1 = 13;
  static constexpr int SOUND_MOM2 = 14;
  static constexpr int SOUND_BALL_TOSS = 15;
  static constexpr int SOUND_CRY_NILO = 16;
  static constexpr int SOUND_TENSE_NILO = 17;
  static constexpr int SOUND_SOBBING_NILO = 18;
  static constexpr int SOUND_CALLING_MOM = 19;
  static constexpr int SOUND_TALK2_NILO = 20;
  static constexpr int SOUND_TENSE_ALIEN = 21;
  static constexpr int SOUND_TALK1 = 22;
  // The numbering skips 23, so from here to SOUND_TOVI_SCARED an id is one more than its place in
  // the list: this one stands at place 23, counted from 0, yet its id is 24.
  static constexpr int SOUND_BOXSHAKE = 24;
  static constexpr int SOUND_BIRD = 25;
  static constexpr int SOUND_POWER_THROW = 26;
  static constexpr int SOUND_PLAY_WITH_TOY = 27;
  static constexpr int SOUND_HITTABLE = 28;
  // The three counts have consecutive ids, so the third can be reached as SOUND_COUNT1 + 2, which
  // is 31. That sum holds only while they stay neighbours.
  static constexpr int SOUND_COUNT1 = 29;
  static constexpr int SOUND_COUNT2 = 30;
  static constexpr int SOUND_COUNT3 = 31;
  static constexpr int SOUND_DONUT1 = 32;
  static constexpr int SOUND_DONUT2 = 33;
  static constexpr int SOUND_HAND_SHOWER = 34;
  static constexpr int SOUND_HIGHLIGHT = 35;
  static constexpr int SOUND_OBJECT_FOUND = 36;
  static constexpr int SOUND_REMOTEKEY = 37;
  static constexpr int SOUND_SPACESHIP_MOVE = 38;
  static constexpr int SOUND_TOVI_COUGH = 39;
  static constexpr int SOUND_TEXTBAR_APPEAR = 40;
  static constexpr int SOUND_POPUP_APPEAR = 41;
  static constexpr int SOUND_SPACESHIP_DOWN = 42;
  // Selection_Zorbo restarts this on the fifth tick of a 20-tick pulse and stops it on the last,
  // so with those defaults it sounds for 15 ticks at most.
  static constexpr int SOUND_GLOW = 43;
  static constexpr int SOUND_TOVI_SCARED = 44;
  // The numbering skips 45 to 48 as well, so from here to 174 an id is five more than its place:
  // this one stands at place 44, counted from 0.
  static constexpr int SOUND_SHOWER = 49;
  static constexpr int SOUND_DISAPPEAR = 50;
  static constexpr int SOUND_MOM_CHANGECHANNEL = 51;
  static constexpr int SOUND_TOVI_UARESAFEHERE = 52;
  static constexpr int SOUND_TOVI_URWOUNDHAVEHEALED = 53;
  static constexpr int SOUND_TOVI_ICANTUNDERSTAND = 54;
  static constexpr int SOUND_TOVI_ISHOULDTAKETHISBOX = 55;
  static constexpr int SOUND_TOVI_LETMESEEATDOOR = 56;
  static constexpr int SOUND_TOVI_LETMETREATWOUND = 57;
  static constexpr int SOUND_TOVI_OK = 58;
  static constexpr int SOUND_TOVI_WHOAREYOU = 59;
  static constexpr int SOUND_TOVI_PARCEL = 60;
  static constexpr int SOUND_TOVI_YESMOM = 61;
  static constexpr int SOUND_MOM_ALIENONPLANET = 62;
  static constexpr int SOUND_MOM_LETSFEEDNILLO = 63;
  static constexpr int SOUND_TOVI_DONTWORRY = 64;
  static constexpr int SOUND_TOVI_ITSBATHINGTIME = 65;
  static constexpr int SOUND_TOVI_LETSGOTOKITCHEN = 66;
  static constexpr int SOUND_TOVI_PLSLOOKAFTERALIEN = 67;
  static constexpr int SOUND_TOVI_UCANGOBACK = 68;
  static constexpr int SOUND_TOVI_WAKEUPALIEN = 69;
  static constexpr int SOUND_TOVI_UAREMISSINGURHOME = 70;
  static constexpr int SOUND_TOVI_ULOOKFRESH = 71;
  static constexpr int SOUND_TOVI_IWILLTRY = 72;
  static constexpr int SOUND_TOVI_PLANETIDENTIFIED = 73;
  static constexpr int SOUND_TOVI_BYETC = 74;
  // Not the same id as SOUND_TOVI_SURPRISE_FORU, which is 163. The names differ by one underscore,
  // so a slip still compiles and picks the other entry.
  static constexpr int SOUND_TOVI_SURPRISEFORU = 75;
  static constexpr int SOUND_TOVI_LOCATEPLANET = 76;
  static constexpr int SOUND_TOVI_ISTHISURPLANET = 77;
  static constexpr int SOUND_TOVI_KEEPITUP = 78;
  static constexpr int SOUND_TOVI_LETSGOINSIDE = 79;
  static constexpr int SOUND_TOVI_NICE = 80;
  static constexpr int SOUND_OVEN_OFF = 81;
  static constexpr int SOUND_OVEN_KEY = 82;
  static constexpr int SOUND_BOX_PUSH = 83;
  static constexpr int SOUND_BOX_CUT = 84;
  static constexpr int SOUND_CIRCLE_ICON = 85;
  static constexpr int SOUND_NIGHT_AMBIENT = 86;
  static constexpr int SOUND_XYLOPHONE = 87;
  static constexpr int SOUND_IDEA_BUBBLE = 88;
  static constexpr int SOUND_SANTA_TV = 89;
  static constexpr int SOUND_BRUSH_TEETH = 90;
  static constexpr int SOUND_LIQUID = 91;
  static constexpr int SOUND_DUSTBIN_OPEN = 92;
  static constexpr int SOUND_FRIDGE_CLOSE = 93;
  static constexpr int SOUND_FRIDGE_OPEN = 94;
  static constexpr int SOUND_KISS = 95;
  static constexpr int SOUND_LIQUID_POUR = 96;
  static constexpr int SOUND_OVEN_BAKE = 97;
  static constexpr int SOUND_SINGLE_EYE_OPEN = 98;
  static constexpr int SOUND_SIP_ONE = 99;
  static constexpr int SOUND_SIP_TWO = 100;
  static constexpr int SOUND_VIDEOGAME = 101;
  static constexpr int SOUND_HEART_APPEAR = 102;
  static constexpr int SOUND_MICROWAVE_DOOR_OPEN = 103;
  static constexpr int SOUND_SHAKE2 = 104;
  static constexpr int SOUND_XYLOPHONE2 = 105;
  static constexpr int SOUND_TOVI_OHHITWASDREAM = 106;
  static constexpr int SOUND_TOVI_HURRAY = 107;
  static constexpr int SOUND_TOVI_REALLYNICEDREAM = 108;
  static constexpr int SOUND_ALIEN_BREATHING = 109;
  static constexpr int SOUND_ALIEN_HI = 110;
  static constexpr int SOUND_BIGBRUSH_RUB = 111;
  static constexpr int SOUND_MUSIC_INSTRUMENT = 112;
  static constexpr int SOUND_ALIEN_YAWN = 113;
  static constexpr int SOUND_ALIEN_VOMET = 114;
  // The three eating ids are not neighbours: 115, 134 and 137. Code that varies them has to name
  // each one, since adding 1 to this id gives SOUND_ALIEN_EXCITED.
  static constexpr int SOUND_ALIEN_EAT = 115;
  static constexpr int SOUND_ALIEN_EXCITED = 116;
  static constexpr int SOUND_ALIEN_FUNNY = 117;
  static constexpr int SOUND_ALIEN_LAUGH = 118;
  static constexpr int SOUND_ALIEN_NEGATIVE = 119;
  static constexpr int SOUND_ALIEN_NO = 120;
  // SOUND_ALIENSCARED is a separate id, 212. The same digits in another order and a single
  // underscore between the names make the two easy to swap.
  static constexpr int SOUND_ALIEN_SCARED = 121;
  static constexpr int SOUND_ALIEN_RELAX = 122;
  static constexpr int SOUND_SINGLE_DROP = 123;
  static constexpr int SOUND_WATER_SPLASH = 124;
  static constexpr int SOUND_BUBBLE_POPUP = 125;
  static constexpr int SOUND_ALIEN_POSITIVE = 126;
  static constexpr int SOUND_ALIEN_SURPRISE = 127;
  static constexpr int SOUND_ALIEN_SHAKE = 128;
  static constexpr int SOUND_TOVI_NOTRIGHTBRUSH = 129;
  static constexpr int SOUND_CLAPONE = 130;
  static constexpr int SOUND_JUMP = 131;
  static constexpr int SOUND_ALIEN_HMM = 132;
  static constexpr int SOUND_FOODPANEL_APPEAR = 133;
  static constexpr int SOUND_ALIEN_EAT2 = 134;
  static constexpr int SOUND_ALIEN_OHH = 135;
  static constexpr int SOUND_ALIEN_SLURP = 136;
  static constexpr int SOUND_ALIEN_EAT3 = 137;
  static constexpr int SOUND_ALIEN_TENSE = 138;
  static constexpr int SOUND_TOVI_DRING = 139;
  static constexpr int SOUND_OBJECT_PLACE = 140;
  static constexpr int SOUND_SPACESHIP_GO = 141;
  static constexpr int SOUND_ALIEN_RUN = 142;
  static constexpr int SOUND_ALIEN_APPEAR = 143;
  // This id and the next have near twins 17 higher, SOUND_TOVI_LIVE_ON_PLANET at 161 and
  // SOUND_TOVI_BELONG_TO_PLANET at 162.
  static constexpr int SOUND_TOVI_LIVEONPLANET = 144;
  static constexpr int SOUND_TOVI_BELONGPLANET = 145;
  // Welcome_Zorbo plays this for the cue "toviSays_blix" and stops it in its remove, so the voice
  // does not carry on into the next screen.
  static constexpr int SOUND_TOVI_BLIX = 146;
  static constexpr int SOUND_PLANET_AMBIENT = 147;
  static constexpr int SOUND_SI_FI = 148;
  static constexpr int SOUND_SPACE_AMBIENT = 149;
  static constexpr int SOUND_SI_FI2 = 150;
  static constexpr int SOUND_BIP = 151;
  static constexpr int SOUND_TOVI_SLEEP = 152;
  static constexpr int SOUND_TOVI_CAN_U_HUNT = 153;
  static constexpr int SOUND_TOVI_GOOD_WORK = 154;
  static constexpr int SOUND_TOVI_HEY_BLIX = 155;
  static constexpr int SOUND_TOVI_THIS_IS_NOT_TOOTHBRUSH = 156;
  static constexpr int SOUND_TOVI_WAKEUP_BLIX = 157;
  static constexpr int SOUND_TOVI_WHY_R_UPSET = 158;
  static constexpr int SOUND_TOVI_U_DIDNT_LIKE_CHEESE = 159;
  static constexpr int SOUND_TOVI_MISSING_HOME = 160;
  static constexpr int SOUND_TOVI_LIVE_ON_PLANET = 161;
  static constexpr int SOUND_TOVI_BELONG_TO_PLANET = 162;
  static constexpr int SOUND_TOVI_SURPRISE_FORU = 163;
  static constexpr int SOUND_TOVI_THANKU_BLIX = 164;
  static constexpr int SOUND_TOVI_CLAP = 165;
  static constexpr int SOUND_TOVI_LOCATED_ANOTHER_PLANET = 166;
  static constexpr int SOUND_ALIEN_RUN1 = 167;
  static constexpr int SOUND_ALIEN_RUN2 = 168;
  static constexpr int SOUND_TOVI_BYE = 169;
  static constexpr int SOUND_ALIEN_NERVOUS = 170;
  static constexpr int SOUND_TOVI_NAME_U_BLIX = 171;
  // WinStars_Zorbo plays the three star sounds from its frames 2, 9 and 16, and
  // YouWin_Zorbo::remove stops them, since the player may leave while the last one is still
  // sounding.
  static constexpr int SOUND_LEVELUP_STAR1 = 172;
  static constexpr int SOUND_LEVELUP_STAR2 = 173;
  static constexpr int SOUND_LEVELUP_STAR3 = 174;
  // After the jump from 174 to 201 an id is 31 more than its place: this one stands at place 170,
  // counted from 0.
  static constexpr int SOUND_REPORTER = 201;
  static constexpr int SOUND_ROCKETIMPACT = 202;
  static constexpr int SOUND_ROCKETCOMING = 203;
  static constexpr int SOUND_JUMP_ALIEN = 204;
  static constexpr int SOUND_BIRDFLYING = 205;
  static constexpr int SOUND_CURTAIN = 206;
  static constexpr int SOUND_SCISSOR = 207;
  static constexpr int SOUND_TOVI_FEELINGSLEEPY = 208;
  static constexpr int SOUND_MOSQUITO = 209;
  static constexpr int SOUND_ALIENENJOY = 210;
  static constexpr int SOUND_SWITCH = 211;
  static constexpr int SOUND_ALIENSCARED = 212;
  static constexpr int SOUND_ICONAPPEAR = 213;
  static constexpr int SOUND_NOTSLEPT = 214;
  static constexpr int SOUND_LETMENAME = 215;
  static constexpr int SOUND_YOUAREALIEN = 216;
  static constexpr int SOUND_TOY = 217;
  static constexpr int SOUND_ALIENTALK = 218;
  static constexpr int SOUND_SPARK = 219;
  // The highest effect id. Numbering on from 221 leaves the existing ids, and the rows that match
  // them, as they are.
  static constexpr int SOUND_TRYING = 220;

  // Works from the rows of both tables, so a new id needs its row there before it can be played.
  SoundController_Zorbo();
  ~SoundController_Zorbo();

  // The rows the constructor builds from: id, name, asset, factor, loop.
  static std::span<const common::SoundEntry> musicTable();
  // A span points at the rows without owning them, so the array behind it has to outlive its
  // callers' use; static storage meets that, a local array would not.
  static std::span<const common::SoundEntry> soundTable();
};

}  // namespace zorbo
