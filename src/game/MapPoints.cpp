// Continent-map points of every country, shared by the game and the map generator.
#include "game/MapPoints.h"

// Drawn to match the continent pictures (tools/Maps.cpp checks them against the maps it draws).
const TMapPoint ContinentMapPoints[118] = {
    {0, 0, 0, 0},
    {286, 47, 0, 0},  // 1 Norway
    {330, 71, 0, 0},  // 2 Sweden
    {427, 19, 0, 0},  // 3 Finland
    {272, 149, 0, 0},  // 4 Denmark
    {183, 361, 0, 0},  // 5 France
    {289, 253, 0, 0},  // 6 Germany
    {218, 268, 0, 0},  // 7 Belgium
    {238, 236, 238, 219},  // 8 Netherlands
    {134, 207, 0, 0},  // 9 Great Britain
    {65, 235, 0, 0},  // 10 Ireland
    {83, 490, 0, 0},  // 11 Spain
    {15, 494, 0, 0},  // 12 Portugal
    {322, 410, 0, 0},  // 13 Italy
    {472, 469, 0, 0},  // 14 Greece
    {410, 381, 0, 0},  // 15 Yugoslavia
    {515, 397, 0, 0},  // 16 Bulgaria
    {499, 335, 0, 0},  // 17 Romania
    {416, 318, 0, 0},  // 18 Hungary
    {342, 318, 0, 0},  // 19 Austria
    {261, 341, 0, 0},  // 20 Switzerland
    {535, 253, 0, 0},  // 21 Ukraina
    {502, 174, 0, 0},  // 22 Belarus
    {450, 72, 0, 0},  // 23 Estonia
    {453, 107, 0, 0},  // 24 Latvia
    {446, 143, 0, 0},  // 25 Lithuania
    {564, 102, 0, 0},  // 26 Russia
    {377, 276, 0, 0},  // 27 Chech Rep
    {402, 216, 0, 0},  // 28 Poland
    {231, 249, 0, 0},  // 29 United States
    {169, 376, 0, 0},  // 30 Mexico
    {299, 447, 260, 454},  // 31 Guatemala
    {306, 462, 283, 503},  // 32 El Salvador
    {310, 433, 310, 365},  // 33 Belize
    {330, 453, 0, 0},  // 34 Honduras
    {349, 472, 364, 413},  // 35 Nicaragua
    {357, 493, 0, 0},  // 36 Costa Rica
    {396, 507, 421, 467},  // 37 Panama
    {447, 405, 0, 0},  // 38 Cuba
    {267, 106, 0, 0},  // 39 Canada
    {439, 426, 0, 0},  // 40 Jamaica
    {496, 417, 511, 377},  // 41 Haiti
    {517, 420, 517, 461},  // 42 Dominicana
    {432, 372, 442, 332},  // 43 Bahamas
    {243, 52, 0, 0},  // 44 Venezuela
    {186, 78, 0, 0},  // 45 Colombia
    {296, 65, 322, 23},  // 46 Guyana
    {320, 75, 0, 0},  // 47 Suriname
    {62, 466, 0, 0},  // 48 New Zealend
    {142, 119, 106, 77},  // 49 Ecuador
    {165, 186, 0, 0},  // 50 Peru
    {333, 192, 0, 0},  // 51 Brazil
    {244, 242, 0, 0},  // 52 Bolivia
    {279, 284, 0, 0},  // 53 Paraguay
    {211, 294, 0, 0},  // 54 Chile
    {241, 384, 0, 0},  // 55 Argentina
    {298, 371, 0, 0},  // 56 Uruguay
    {114, 175, 0, 0},  // 57 Turkey
    {139, 229, 0, 0},  // 58 Syria
    {91, 283, 0, 0},  // 59 Israel
    {108, 287, 0, 0},  // 60 Jordan
    {191, 256, 0, 0},  // 61 Iraq
    {193, 376, 0, 0},  // 62 Saudi Arabia
    {227, 305, 0, 0},  // 63 Kuwait
    {222, 485, 0, 0},  // 64 Yemen
    {330, 423, 0, 0},  // 65 Oman
    {305, 264, 0, 0},  // 66 Iran
    {304, 384, 0, 0},  // 67 Emirates
    {389, 140, 0, 0},  // 68 Uzbekistan
    {453, 181, 0, 0},  // 69 Tajikistan
    {353, 175, 0, 0},  // 70 Turkmenistan
    {238, 157, 0, 0},  // 71 Azerbejdzan
    {411, 64, 0, 0},  // 72 Kazakhstan
    {425, 246, 0, 0},  // 73 Afghanistan
    {466, 299, 0, 0},  // 74 Pakistan
    {107, 253, 0, 0},  // 75 India
    {85, 364, 85, 404},  // 76 Sri Lanka
    {192, 227, 0, 0},  // 77 Bangladesh
    {232, 243, 0, 0},  // 78 Burma
    {262, 278, 0, 0},  // 79 Thailand
    {293, 293, 0, 0},  // 80 Cambodia
    {330, 289, 331, 335},  // 81 Vietnam
    {434, 235, 433, 275},  // 82 Philipines
    {310, 127, 0, 0},  // 83 China
    {327, 47, 0, 0},  // 84 Mongolia
    {433, 190, 0, 0},  // 85 Taiwan
    {482, 93, 0, 0},  // 86 South Korea
    {470, 71, 0, 0},  // 87 North Korea
    {561, 77, 559, 35},  // 88 Japan
    {262, 372, 205, 332},  // 89 Malaysia
    {253, 415, 253, 455},  // 90 Indonesia
    {497, 504, 0, 0},  // 91 Australia
    {148, 65, 0, 0},  // 92 Morocco
    {205, 95, 0, 0},  // 93 Algeria
    {253, 57, 0, 0},  // 94 Tunisia
    {312, 107, 0, 0},  // 95 Libya
    {394, 114, 0, 0},  // 96 Egypt
    {105, 146, 0, 0},  // 97 Mauritania
    {152, 169, 0, 0},  // 98 Mali
    {248, 172, 0, 0},  // 99 Niger
    {317, 190, 0, 0},  // 100 Chad
    {403, 204, 0, 0},  // 101 Sudan
    {479, 244, 0, 0},  // 102 Ethiopia
    {545, 240, 0, 0},  // 103 Somalia
    {99, 213, 0, 0},  // 104 Guinea
    {165, 235, 0, 0},  // 105 Ghana
    {236, 227, 0, 0},  // 106 Nigeria 
    {272, 262, 0, 0},  // 107 Cameron
    {357, 320, 0, 0},  // 108 Congo
    {467, 300, 0, 0},  // 109 Kenya
    {443, 347, 0, 0},  // 110 Tanzania
    {461, 410, 0, 0},  // 111 Mozambique
    {310, 384, 0, 0},  // 112 Angola
    {381, 403, 0, 0},  // 113 Zambia
    {308, 453, 0, 0},  // 114 Namibia
    {355, 456, 0, 0},  // 115 Botswana
    {362, 504, 0, 0},  // 116 South Africa
    {523, 443, 0, 0},  // 117 Madagascar
};
