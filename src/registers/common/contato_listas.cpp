// The contact register's lists (the contact's phones and channels, the
// contacts found) and its search frame.
#include "core/banco.h"
#include "core/combos.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "registers/common/apoio.h"
#include "registers/common/contato_cadastro.h"
#include "registers/common/contato_cadastro_dados.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <map>

namespace korv {

namespace {
// Name under which the phone, channel and contact lists ask banco() for their connection.
const QString KORVANDE = QStringLiteral("KORVANDE");
// The title of FRAGRID is the search mode itself, with no separate flag. TXTPESQUISA_Change and
// LBLMNOMEPRODUTO_Click compare it with these two texts in full, spaces and hyphens included, so a
// title that equals neither one neither searches while typing nor toggles.
const QString TITULO_ENTER = QStringLiteral("GRID DIRETO -DIGITE  DADOS -TECLE ENTER");
const QString TITULO_DETALHE = QStringLiteral("GRID DIRETO - DIGITE -BUSCA DETALHADA");

const QVector<apoio::ColunaGrid> COLUNAS_FONE{{"IDFONE", 900, 'C'},  {"TIPO DE FONE", 2000, 'E'},
                                              {"OPERADORA", 2000, 'C'}, {"DDD", 700, 'C'},
                                              {"NUMERO", 1500, 'C'}, {"OBSERVAÇÃO", 8000, 'E'}};
const QVector<apoio::ColunaGrid> COLUNAS_COM{
    {"IDCOM", 900, 'C'}, {"TIPO DE COM", 2000, 'E'}, {"COMUNICAÇÃO", 3500, 'C'}, {"OBSERVAÇÃO", 8000, 'E'}};
// The contact's code has to stay in column 0, because GRIDCONTATO_Click reads the key of the
// chosen contact from there.
const QVector<apoio::ColunaGrid> COLUNAS_INICIO{{"CTATO", 1000, 'C'},          {"NOME DO CONTATO", 5000, 'E'},
                                                {"TELEFONE", 1000, 'C'},       {"CELULAR", 1000, 'C'},
                                                {"EMAIL", 3000, 'E'},          {"TIPO DE CONTATO", 2000, 'E'},
                                                {"CARGO", 2500, 'E'},          {"ANIVERSARIO", 1500, 'C'},
                                                {"ATUALIZADA", 1500, 'C'},     {"CADASTRO", 1500, 'C'}};
// The layout above with the owner's two columns put in after EMAIL. What follows moves by two:
// TIPO DE CONTATO is column 5 there and column 7 here.
const QVector<apoio::ColunaGrid> COLUNAS_GERAL{{"CTATO", 1000, 'C'},       {"NOME DO CONTATO", 5000, 'E'},
                                               {"TELEFONE", 1000, 'C'},    {"CELULAR", 1000, 'C'},
                                               {"EMAIL", 3000, 'E'},       {"TIPO RAZAO", 1200, 'E'},
                                               {"RAZAO SOCIAL", 5000, 'E'}, {"TIPO DE CONTATO", 2000, 'E'},
                                               {"CARGO", 2500, 'E'},       {"ANIVERSARIO", 1500, 'C'},
                                               {"ATUALIZADA", 1500, 'C'},  {"CADASTRO", 1500, 'C'}};

}  // namespace

// GRIDDADOS takes the short layout under every process; only GRIDCONTATO switches to the wide one.
void SIS_FRMCADASTRO_CONTATO::AJUSTAR_GRID() {
    tratar("S-0183-00016", "AJUSTAR_GRID", [&] {
        apoio::ajustarGrid(GRIDDADOS, COLUNAS_INICIO);
        GRIDDADOS->setFixedCols(1);
    });
}

void SIS_FRMCADASTRO_CONTATO::GRIDDADOS_Click() {
    tratar("S-0183-00023", "GRIDDADOS_Click", [] {});
}

void SIS_FRMCADASTRO_CONTATO::AJUSTAR_GRIDFONE() {
    tratar("S-0183-00026", "AJUSTAR_GRIDFONE", [&] {
        apoio::ajustarGrid(GRIDFONE, COLUNAS_FONE);
        GRIDFONE->setFixedCols(1);
    });
}

void SIS_FRMCADASTRO_CONTATO::AJUSTAR_GRIDCOM() {
    tratar("S-0183-00028", "AJUSTAR_GRIDCOM", [&] {
        apoio::ajustarGrid(GRIDCOM, COLUNAS_COM);
        GRIDCOM->setFixedCols(1);
    });
}

// The grid is laid out before the key is looked at, so a screen without a contact still gets its
// headings. The return leaves only the lambda, and LBLITG then stays as it was.
void SIS_FRMCADASTRO_CONTATO::CARREGAR_GRIDFONE() {
    tratar("S-0183-00027", "CARREGAR_GRIDFONE", [&] {
        AJUSTAR_GRIDFONE();
        const QVariant ctato = apoio::chaveOuNulo(LBLCODCTATO);
        if (ctato.isNull()) return;
        // LBLITG is hidden when the query gives no rows and is never shown here. CARREGAR_GRIDCOM
        // uses the same label, so either list coming back empty hides it.
        if (apoio::encherGrid(GRIDFONE, fonesDoContato(banco(KORVANDE), ctato)) == 0) LBLITG->hide();
    });
}

// The contact's channels, whatever the owner labels hold (a contact chosen
// in the general consult shows its channels too).
void SIS_FRMCADASTRO_CONTATO::CARREGAR_GRIDCOM() {
    tratar("S-0183-00029", "CARREGAR_GRIDCOM", [&] {
        AJUSTAR_GRIDCOM();
        const QVariant ctato = apoio::chaveOuNulo(LBLCODCTATO);
        if (ctato.isNull()) return;
        if (apoio::encherGrid(GRIDCOM, comunicacoesDoContato(banco(KORVANDE), ctato)) == 0) LBLITG->hide();
    });
}

// Process 79 searches the contacts of all owners and so needs the owner columns. The grid is
// hidden while its columns change, then shown and enabled even if no row follows.
void SIS_FRMCADASTRO_CONTATO::AJUSTAR_GRIDCONTATO() {
    tratar("S-0183-00033", "AJUSTAR_GRIDCONTATO", [&] {
        GRIDCONTATO->hide();
        apoio::ajustarGrid(GRIDCONTATO, pse("79") ? COLUNAS_GERAL : COLUNAS_INICIO);
        GRIDCONTATO->setFixedCols(1);
        GRIDCONTATO->show();
        GRIDCONTATO->setEnabled(true);
    });
}

// Gathers the whole search from the screen into a FiltroContatos and runs it. The handlers below
// pass nothing: they only set labels, options or texts, and this method reads them afresh on each
// call. The layout comes first, so an early return leaves the grid with its headings.
void SIS_FRMCADASTRO_CONTATO::CARREGAR_GRIDCONTATO() {
    tratar("S-0183-00034", "CARREGA_GRIDCONTATO", [&] {
        AJUSTAR_GRIDCONTATO();
        FiltroContatos f;
        // Under process 79 the owner is not looked at, and f.idtrs and f.crs keep their defaults.
        // Otherwise both parts of the owner's key are required: a CRS of 15 with an empty LBLIDtRS
        // searches nothing.
        f.geral = pse("79");
        if (!f.geral) {
            // A record keyed "0" is not saved yet: it has no contacts.
            const QVariant dono = apoio::chaveOuNulo(LBLCRS);
            if (dono.isNull() || dono.toLongLong() <= 0 || LBLIDtRS.isEmpty()) return;
            f.idtrs = LBLIDtRS;
            f.crs = LBLCRS;
        }
        using C = FiltroContatos::Casamento;
        f.texto = TXTPESQUISA->text();
        // The first checked option wins, in this order; with none checked the filter carries
        // Nenhum.
        f.casamento = OPTQQPARTE->isChecked() ? C::QualquerParte
                      : OPTCOMECA->isChecked() ? C::Comeco
                      : OPTFIM->isChecked()    ? C::Fim
                                               : C::Nenhum;
        // The contact type and the job title as picked from their lists.
        f.codigoCargo = LBLCODCARGO;
        f.codigoTipo = LBLCODCONTATO;
        const QString opcao = CMBOPCST->currentText();
        if (opcao == QLatin1String("FONE")) {
            // An untouched box returns its blank mask and not an empty text, hence the comparison
            // with textoVazio(). A partly typed number differs from the blank mask and goes into
            // the filter as it stands.
            if (MSKTEL8->Text() != MSKTEL8->textoVazio()) {
                f.colunaFone = opcao;
                f.fone = MSKTEL8->Text();
            }
        } else if (opcao == QLatin1String("CELULAR")) {
            // OPT8CST decides which box counts, as it decides which one CMBOPCST_Click shows;
            // whatever the other box holds is ignored.
            MaskEdBox *caixa = OPT8CST->isChecked() ? MSKTEL8 : MSKTEL9;
            if (caixa->Text() != caixa->textoVazio()) {
                f.colunaFone = opcao;
                f.fone = caixa->Text();
            }
        }
        f.ordem = CMBORDENAR->currentText();
        const QVector<QVector<QString>> linhas = pesquisarContatos(banco(KORVANDE), f);
        if (linhas.isEmpty()) return;
        GRIDCONTATO->setLinhas(linhas);
        // Rows() counts the heading as row 0: three contacts give Rows() 4, and row 3, the last
        // contact, becomes the current one.
        GRIDCONTATO->setRow(GRIDCONTATO->Rows() - 1);
        GRIDCONTATO->setVisible(true);
    });
}

// ---------------------------------------------------------------------------
// The search frame

void SIS_FRMCADASTRO_CONTATO::TXTPESQUISA_Change() {
    tratar("S-0183-00035", "TXTPESQUISA_Change", [&] {
        // In the detailed mode every change of the text queries the database. An emptied box
        // starts no search, so the rows found last stay in the grid.
        if (FRAGRID->title() == TITULO_DETALHE && !TXTPESQUISA->text().isEmpty()) CARREGAR_GRIDCONTATO();
    });
}

void SIS_FRMCADASTRO_CONTATO::LBLMNOMEPRODUTO_Click() {
    tratar("S-0183-00037", "LBLMNOMEPRODUTO_Click", [&] {
        if (FRAGRID->title() == TITULO_ENTER) FRAGRID->setTitle(TITULO_DETALHE);
        else if (FRAGRID->title() == TITULO_DETALHE) FRAGRID->setTitle(TITULO_ENTER);
    });
}

void SIS_FRMCADASTRO_CONTATO::LBLLIMPARPESQUISA_Click() {
    // The rows already found stay after the clearing, since TXTPESQUISA_Change ignores an empty
    // text.
    tratar("S-0183-00041", "LBLLIMPARPESQUISA_Click", [&] { TXTPESQUISA->clear(); });
}

// The click only repeats the search, which reads the checked option itself. With no text typed the
// choice waits for the next search. The two options below work alike.
void SIS_FRMCADASTRO_CONTATO::OPTCOMECA_Click() {
    tratar("S-0183-00040", "OPTCOMECA_Click", [&] {
        if (!TXTPESQUISA->text().isEmpty()) CARREGAR_GRIDCONTATO();
    });
}

void SIS_FRMCADASTRO_CONTATO::OPTQQPARTE_Click() {
    tratar("S-0183-00039", "OPTQQPARTE_Click", [&] {
        if (!TXTPESQUISA->text().isEmpty()) CARREGAR_GRIDCONTATO();
    });
}

void SIS_FRMCADASTRO_CONTATO::OPTFIM_Click() {
    tratar("S-0183-00038", "OPTFIM_Click", [&] {
        if (!TXTPESQUISA->text().isEmpty()) CARREGAR_GRIDCONTATO();
    });
}

void SIS_FRMCADASTRO_CONTATO::CMBOPCST_Click() {
    tratar("S-0183-00044", "CMBOPCST_Click", [&] {
        const QString t = CMBOPCST->currentText();
        if (t.isEmpty()) return;
        // Both boxes are blanked before the new choice is applied. FONE and the eight-digit
        // CELULAR share MSKTEL8, so a number typed for one would otherwise be searched as the
        // other.
        MSKTEL8->setMaskText(QStringLiteral("____.____"));
        MSKTEL9->setMaskText(QStringLiteral("_.____.____"));
        MSKTEL8->hide();
        MSKTEL9->hide();
        // Everything is hidden first and each branch shows only its own part, so nothing of the
        // previous choice remains. An option other than these two leaves just the search button.
        FRACST->hide();
        if (t == QLatin1String("FONE")) {
            MSKTEL8->show();
        } else if (t == QLatin1String("CELULAR")) {
            (OPT8CST->isChecked() ? MSKTEL8 : MSKTEL9)->show();
            FRACST->show();
        }
        BTPESQUISAR->show();
    });
}

// Swaps the visible box without blanking either, so a number typed before the swap is there again
// on switching back.
void SIS_FRMCADASTRO_CONTATO::OPT8CST_Click() {
    tratar("S-0183-00042", "OPT8CST_Click", [&] {
        MSKTEL8->show();
        MSKTEL9->hide();
    });
}

void SIS_FRMCADASTRO_CONTATO::OPT9CST_Click() {
    tratar("S-0183-00043", "OPT9CST_Click", [&] {
        MSKTEL9->show();
        MSKTEL8->hide();
    });
}

void SIS_FRMCADASTRO_CONTATO::CMBCONTATOCST_Click() {
    tratar("S-0183-00045", "CMBCONTATOCST_Click ", [&] {
        if (CMBCONTATOCST->currentText().isEmpty()) return;
        // The filter works with the type's code, so the picked name is turned into its IDtipoctato
        // here. No search runs yet: the button is shown for the user to start it.
        LBLCODCONTATO = QString::number(BUSCAR_CODIGO(CMBCONTATOCST->currentText(), QStringLiteral("SIS_RS_CONTATO_TIPO"),
                                                      QStringLiteral("TIPO_CONTATO"), QStringLiteral("IDtipoctato")));
        BTPESQUISAR->show();
    });
}

void SIS_FRMCADASTRO_CONTATO::CMBCARGOCST_Click() {
    tratar("S-0183-00047", "CMBCARGOCST_Click", [&] {
        if (CMBCARGOCST->currentText().isEmpty()) return;
        LBLCODCARGO = QString::number(BUSCAR_CODIGO(CMBCARGOCST->currentText(), QStringLiteral("ZTR_CARGO"),
                                                    QStringLiteral("NOME_CARGO"), QStringLiteral("cCARGO")));
        // Unlike the contact type, a picked job title repeats the search at once, provided a text
        // is typed.
        if (!TXTPESQUISA->text().isEmpty()) CARREGAR_GRIDCONTATO();
    });
}

void SIS_FRMCADASTRO_CONTATO::CMBORDENAR_Click() {
    tratar("S-0183-00046", "CMBORDENAR_Click", [&] {
        // A new order searches even with an empty search text.
        if (!CMBORDENAR->currentText().isEmpty()) CARREGAR_GRIDCONTATO();
    });
}

void SIS_FRMCADASTRO_CONTATO::BTPESQUISAR_Click() {
    tratar("S-0183-00048", "BTPESQUISAR_Click", [&] { CARREGAR_GRIDCONTATO(); });
}

void SIS_FRMCADASTRO_CONTATO::GRIDCONTATO_Click() {
    tratar("S-0183-00022", "GRIDCONTATO_Click", [&] {
        if (GRIDCONTATO->Rows() <= 1) return;
        // Row 0 is the heading, so a current row of 0 is raised to 1, the first contact; the test
        // above guarantees that this row exists.
        const int r = std::max(1, GRIDCONTATO->Row());
        // INICIAR_TELA takes no arguments: the contact's key and the mode must be in their labels
        // before it is called.
        LBLCODCTATO = GRIDCONTATO->TextMatrix(r, 0);
        LBLPROCESSO = QStringLiteral("SEL");
        INICIAR_TELA();
    });
}

}  // namespace korv
