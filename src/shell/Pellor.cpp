// The program's main module: start-up, the screens in their order of creation, the message loop.
#include "shell/Pellor.h"

#include <QApplication>

#include "combat/U80_combat.h"
#include "game/U00_FUNC.h"
#include "game/U60_DATA.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "shell/U01_tut.h"
#include "shell/U10_UVOD.h"
#include "shell/U20_scen.h"
#include "shell/U53_NEWS.h"
#include "shell/U5_meni.h"
#include "shell/U71_dolar.h"
#include "shell/U97_Qhelp.h"
#include "shell/U_SUBMIT.h"
#include "shell/U_rezol.h"
#include "shell/u100_pobeda.h"
#include "shell/u102_skor.h"
#include "shell/u22_igrac.h"
#include "shell/u23_uvod.h"
#include "shell/u99_svi.h"
#include "world/U02_SERVIS.h"
#include "world/U50_MAP.h"
#include "world/U52_PUT.h"
#include "world/U54_LET.h"
#include "world/U70_BUY.h"
#include "world/U70_pratnja.h"
#include "world/U73_spy.h"
#include "world/U82_porRaz.h"
#include "world/U88_poruka.h"
#include "world/U89_por_ost.h"
#include "world/U90_BAZA.h"
#include "world/U92_BaKu.h"
#include "world/U93_Baz3.h"
#include "world/U95_hq.h"
#include "world/U96_noviDan.h"
#include "world/u72_kupiSebi.h"

void CreateAllScreens() {
  if (F_MENI) return;  // created once per run
  F_MENI = new TF_MENI;
  F_SCEN = new TF_SCEN;
  F_igrac = new TF_igrac;
  f_mapa = new Tf_mapa;
  F_BUY = new TF_BUY;
  F_UVOD = new TF_UVOD;
  F2_SERVIS = new TF2_SERVIS;
  F_pratnja = new TF_pratnja;
  F_COMBAT = new TF_COMBAT;
  F_BAZA = new TF_BAZA;
  F_kupisebi = new TF_kupisebi;
  F_NEWS = new TF_NEWS;
  F_PUT = new TF_PUT;
  F_DOLAR = new TF_DOLAR;
  F_BaKu = new TF_BaKu;
  F_LET = new TF_LET;
  F_SPY = new TF_SPY;
  F_poruka = new TF_poruka;
  F0_KARA = new TF0_KARA;
  F_POR_ost = new TF_POR_ost;
  F_PORraz = new TF_PORraz;
  F_HQ = new TF_HQ;
  F_Baza3 = new TF_Baza3;
  F_ALL = new TF_ALL;
  F_noviDan = new TF_noviDan;
  F_pobeda = new TF_pobeda;
  F_SKOR = new TF_SKOR;
  F_QHELP = new TF_QHELP;
  FSUBMIT = new TFSUBMIT;
  F_misija = new TF_misija;
  F_tut = new TF_tut;
}

int RunGame() {
  // The class library starts before the game's own modules; it is given no command line.
  static int argc = 1;
  static char name[] = "kormak";
  static char* argv[] = {name, nullptr};
  QApplication qapp(argc, argv);
  InitSettingsColours();
  RunStartupChain();
  Application().SetTitle("Kormak");
  // Without its pictures the game cannot show a screen: say which file is missing where, and stop.
  if (!MissingSharedPicture().empty()) {
    MessageDlg(MissingSharedPicture(), TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
    return 1;
  }
  CreateAllScreens();
  return Application().Run();
}
