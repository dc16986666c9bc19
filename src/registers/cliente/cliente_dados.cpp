// Display, check and save of a client record.
#include "core/banco.h"
#include "core/globais.h"
#include "platform/dialogs.h"
#include "registers/cliente/sis_frmcadastro_cliente.h"
#include "registers/common/cadastro_servicos.h"

#include <QDate>
#include <QTime>

namespace korv {

namespace {

// The address chain of one address, as left joins from the alias of its row.
QString cadeia(const QString &linha, const QString &s) {
    // The alias suffix lets one query join the same chain three times: an empty s gives C, D, W,
    // B, R, S, F and P, while "E" gives CE, DE, WE and so on. Each ON names an alias joined
    // earlier (region, city, state and country hang on the district), so the joins can't be
    // reordered freely. A new alias in the main query must not collide with these.
    return QStringLiteral(
               " LEFT JOIN ZTR_CEP C%1 ON C%1.IDcep = %2.IDcep LEFT JOIN ZTR_COMPLEMENTO D%1 ON D%1.CCE = %2.CCE "
               "LEFT JOIN ZTR_LOGRADOURO W%1 ON W%1.CLG = C%1.CLG LEFT JOIN ZTR_BAIRRO B%1 ON B%1.cBAIRRO = C%1.cBAIRRO "
               "LEFT JOIN ZTR_REGIAO R%1 ON R%1.cREGIAO = B%1.cREGIAO LEFT JOIN ZTR_CIDADE S%1 ON S%1.cMun = B%1.cMun "
               "LEFT JOIN ZTR_UF F%1 ON F%1.cUF = S%1.cUF LEFT JOIN ZTR_PAIS P%1 ON P%1.cPAIS = F%1.cPAIS")
        .arg(s, linha);
}

// The select list that goes with cadeia, called with the same row alias and suffix. It starts with
// a comma, so it must follow another column.
QString colunas(const QString &linha, const QString &s, const QString &suf, bool idDaLinha) {
    // For the delivery address ("K", "E", "_EE", true) this gives "CE.CEP AS CEP_EE, K.IDcep AS
    // IDcep_EE" and so on. With idDaLinha false the key comes from the joined postal-code row
    // instead, and is null when the stored key has no such row.
    return QStringLiteral(", C%1.CEP AS CEP%3, %4.IDcep AS IDcep%3, P%1.cPAIS AS cPAIS%3, P%1.PAIS AS PAIS%3, "
                          "F%1.cUF AS cUF%3, F%1.UF AS UF%3, F%1.ESTADO AS ESTADO%3, S%1.cMun AS cMun%3, "
                          "S%1.CIDADE AS CIDADE%3, B%1.cBAIRRO AS cBAIRRO%3, B%1.BAIRRO AS BAIRRO%3, "
                          "R%1.cREGIAO AS cREGIAO%3, R%1.REGIAO AS REGIAO%3, W%1.CLG AS CLG%3, "
                          "W%1.LOGRADOURO AS LOGRADOURO%3, C%1.ENDERECO AS ENDERECO%3, %2.NUMERO AS NUMERO%3, "
                          "%2.CCE AS CCE%3, D%1.NOME_CCE AS NOME_CCE%3, %2.COMPLEMENTO AS COMPLEMENTO%3")
        .arg(s, linha, suf, idDaLinha ? linha : QStringLiteral("C") + s);
}

// An invalid QVariant is bound as SQL NULL, so an empty box is stored as NULL and not as an empty
// string.
QVariant nulo(const QString &s) { return s.isEmpty() ? QVariant() : QVariant(s); }
// Only the empty text becomes NULL. "0" is stored as 0, and a text that is not a number also
// becomes 0, as toLongLong gives 0 when it fails.
QVariant numeroOuNulo(const QString &s) { return s.isEmpty() ? QVariant() : QVariant(s.toLongLong()); }

}  // namespace

// Shows the client whose key stands in LBLCRS. Besides filling the fields it keeps the stored
// documents and state registrations, which CONSISTE later compares with the boxes to decide
// whether the database checks must run again.
void SIS_FRMCADASTRO_CLIENTE::MOSTRAR_DADOS() {
    rotina(12, "MOSTRAR_DADOS", [this] {
        const QString chave = LBLCRS;
        // The label may hold the word "CODIGO" instead of a key; then, as with an empty one, the
        // screen is left untouched.
        if (chave == QLatin1String("CODIGO") || chave.isEmpty()) return;
        // The screen is cleared first: nothing of the previous client stays.
        const QString modo = LBLPROCESSO;
        // The key and the process text are copied before this call and put back after it, so that
        // clearing the screen loses neither.
        LIMPAR_CAMPOS();
        LBLCRS = chave;
        // All joins are left joins, so a client with no marketing, delivery or billing row is
        // still found, with those columns null. J.cRSI is joined to clients, manufacturers and
        // suppliers at once; the same number may exist in more than one of them, and cINDICADOR
        // decides below which name counts.
        QString sql =
            QStringLiteral("SELECT A.CRS, E.IDcRS, G.IDtRS, E.CADASTRO, G.TIPO_RS, A.RAZAO_SOCIAL, A.NOME_FILIAL, A.CMZ, "
                           "A.CLISUB, A.FANTASIA, A.ETIQUETA, A.CLASSE, A.indIEDest, A.CNPJ, A.IE, A.CPF, A.RG, "
                           "A.TELEFONE, A.FAX, A.EMAIL, A.CONTATO_PRINCIPAL, A.LOCAL_REFERENCIA, A.CE_E, A.CE_F, "
                           "A.COND, A.DT_EM, A.DT_ATUA, A.DT_UCTO, A.IDeRS, H.ESPECIE_RS, A.SPS, "
                           "K.CNPJ AS CNPJ_EE, K.IE AS IE_EE, L.CNPJ AS CNPJ_EF, L.IE AS IE_EF, "
                           "J.MEP, J.cINDICADOR, J.cRSI, J.cPpgda, MKI.NOME_INDICADOR, MKRS1.RAZAO_SOCIAL AS CLIENTE_RSI, "
                           "MKRS2.FABRICANTE AS FABRICANTE_RSI, MKRS3.RAZAO_SOCIAL AS FORNECEDOR_RSI, "
                           "MK.NOME_PROPAGANDA, M.cATUA, M.NOME_ATUACAO, J.cATCOM, N.NOME_ATIVIDADE, A.DT_NIVER") +
            colunas(QStringLiteral("A"), QString(), QString(), false) +
            colunas(QStringLiteral("K"), QStringLiteral("E"), QStringLiteral("_EE"), true) +
            colunas(QStringLiteral("L"), QStringLiteral("F"), QStringLiteral("_EF"), true) +
            QStringLiteral(" FROM sis_rs_cliente A LEFT JOIN SIS_RS_IDCADASTRO E ON E.IDcRS = A.IDcRS "
                           "LEFT JOIN SIS_RS_IDTIPO G ON G.IDtRS = A.IDtRS "
                           "LEFT JOIN sis_rs_cliente_ESPECIE H ON H.IDeRS = A.IDeRS") +
            cadeia(QStringLiteral("A"), QString()) +
            QStringLiteral(" LEFT JOIN sis_rs_cliente_ENTREGA K ON K.CRS = A.CRS") +
            cadeia(QStringLiteral("K"), QStringLiteral("E")) +
            QStringLiteral(" LEFT JOIN sis_rs_cliente_FATURA L ON L.CRS = A.CRS") +
            cadeia(QStringLiteral("L"), QStringLiteral("F")) +
            QStringLiteral(" LEFT JOIN sis_rs_cliente_MARKETING J ON J.CRS = A.CRS "
                           "LEFT JOIN sis_rs_cliente MKRS1 ON MKRS1.CRS = J.cRSI "
                           "LEFT JOIN SIS_PRODUTO_FABR MKRS2 ON MKRS2.cFABR = J.cRSI "
                           "LEFT JOIN SIS_RS_FORNECEDOR MKRS3 ON MKRS3.CRS = J.cRSI "
                           "LEFT JOIN ZTR_PROPAGANDA MK ON MK.cPpgda = J.cPpgda "
                           "LEFT JOIN sis_rs_cliente_marketing_indicador MKI ON MKI.cINDICADOR = J.cINDICADOR "
                           "LEFT JOIN SIS_RS_ATUA M ON M.cATUA = J.cATUA "
                           "LEFT JOIN SIS_RS_ATUA_ATIVIDADE N ON N.cATCOM = J.cATCOM "
                           "LEFT JOIN ZTR_STATUS Z ON Z.SPS = A.SPS WHERE A.CRS = ?");
        Recordset rs(&banco(QStringLiteral("KORVANDE")), sql, {chave.toLongLong()});
        LBLPROCESSO = modo;
        // When no row answers, the fields stay as LIMPAR_CAMPOS left them, while LBLCRS still
        // holds the key asked for.
        if (!rs.EOF_()) {
            auto t = [&](const char *c) { return rs.texto(QString::fromLatin1(c)); };
            auto n = [&](const char *c) { return rs.nulo(QString::fromLatin1(c)); };
            LBLCRS = t("CRS");
            LBLCRSVISIVEL->setText(LBLCRS);
            LBLIDcRS = t("IDcRS");
            LBLIDtRS = t("IDtRS");
            CMBCADASTRO->setCurrentText(t("CADASTRO"));
            // One box serves two columns: a branch shows its branch name, other kinds the company
            // name. The test reads the combo and not the column, so CMBCADASTRO has to be set
            // first.
            TXTNOMECLIENTE->setText(CMBCADASTRO->currentText() == QLatin1String("FILIAL") ? t("NOME_FILIAL")
                                                                                          : t("RAZAO_SOCIAL"));
            LBLCMZ = t("CMZ");
            LBLCMZV->setText(LBLCMZ);
            // LBLCLISUB is filled for a sub-client only, but LBLCRS_PRI takes the column for every
            // type, because gravarCliente writes CLISUB back from LBLCRS_PRI.
            if (t("TIPO_RS") == QLatin1String("SUBCLIENTE")) LBLCLISUB = t("CLISUB");
            LBLCRS_PRI = t("CLISUB");
            TXTFANTASIA->setText(t("FANTASIA"));
            TXTETIQUETA->setText(t("ETIQUETA"));
            const QString classe = t("CLASSE");
            // Both lists are rebuilt so that the stored class and indicator can be found in them,
            // whatever an earlier choice had left there.
            CMBCLASSE->clear();
            CMBCLASSE->addItems({QStringLiteral("PESSOA FISICA"), QStringLiteral("PESSOA JURIDICA")});
            CMBINDICADORIE->clear();
            CMBINDICADORIE->addItems({QStringLiteral("1-CONTRIBUINTE DO ICMS"), QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS"),
                                      QStringLiteral("9-NÃO CONTRIBUINTE - PODE OU NAO TER IE")});
            // Qt makes the first item current when an empty combo is filled. Without this reset a
            // client with no class would show as "PESSOA FISICA", and one with no indicator as
            // "1-CONTRIBUINTE DO ICMS".
            CMBCLASSE->setCurrentIndex(-1);
            CMBINDICADORIE->setCurrentIndex(-1);
            // All six document widgets are hidden before the class shows its own four, so a class
            // other than "F" or "J" leaves none of them visible.
            for (QWidget *w : std::initializer_list<QWidget *>{LBLMCPFCNPJ, LBLMRGIE, MSKCNPJ, TXTIE, MSKCPF, TXTRG})
                w->hide();
            if (classe == QLatin1String("F")) {
                CMBCLASSE->setCurrentText(QStringLiteral("PESSOA FISICA"));
                LBLMCPFCNPJ->setText(QStringLiteral("CPF:"));
                LBLMRGIE->setText(QStringLiteral("R.G.:"));
                for (QWidget *w : std::initializer_list<QWidget *>{LBLMCPFCNPJ, LBLMRGIE, MSKCPF, TXTRG}) w->show();
            } else if (classe == QLatin1String("J")) {
                CMBCLASSE->setCurrentText(QStringLiteral("PESSOA JURIDICA"));
                LBLMCPFCNPJ->setText(QStringLiteral("CNPJ:"));
                LBLMRGIE->setText(QStringLiteral("I.ESTADUAL:"));
                for (QWidget *w : std::initializer_list<QWidget *>{LBLMCPFCNPJ, LBLMRGIE, MSKCNPJ, TXTIE}) w->show();
            }
            // A null indicator leaves LBLCODIDIE without a code from this record, and CONSISTE
            // asks for one when it is empty.
            if (!n("indIEDest")) {
                LBLCODIDIE = t("indIEDest");
                CMBINDICADORIE->show();
                const int i = LBLCODIDIE.toInt();
                // Only 1, 2 and 9 have a text. Another stored code selects nothing, yet it stays
                // in LBLCODIDIE and is saved back unchanged.
                if (i == 1) CMBINDICADORIE->setCurrentText(QStringLiteral("1-CONTRIBUINTE DO ICMS"));
                else if (i == 2) CMBINDICADORIE->setCurrentText(QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS"));
                else if (i == 9) CMBINDICADORIE->setCurrentText(QStringLiteral("9-NÃO CONTRIBUINTE - PODE OU NAO TER IE"));
            }
            if (classe == QLatin1String("J")) {
                OPTISENTO->show();
                OPTIE->show();
                // A masked box is emptied by giving it its blank mask, the same value CONSISTE
                // compares with to find a document missing.
                MSKCNPJ->setMaskText(t("CNPJ").isEmpty() ? MSKCNPJ->textoVazio() : t("CNPJ"));
                if (t("IE") == QLatin1String("ISENTO")) {
                    OPTISENTO->setChecked(true);
                    // Setting a Qt button checked emits no clicked signal, so the handler is run
                    // by hand.
                    OPTISENTO_Click();
                } else {
                    OPTIE->setChecked(true);
                    TXTIE->setEnabled(true);
                    TXTIE->setText(t("IE"));
                }
                // Kept as read from the row, not from the boxes, so that CONSISTE compares what
                // the user left there with what is really stored.
                docGuardado = t("CNPJ");
                docGuardado2 = t("IE");
            } else {
                // Every class other than "J" takes this branch, in line with CONSISTE and
                // gravarCliente, which treat whatever is not "PESSOA JURIDICA" as a person.
                OPTISENTO->hide();
                OPTIE->hide();
                MSKCPF->setMaskText(t("CPF").isEmpty() ? MSKCPF->textoVazio() : t("CPF"));
                TXTRG->setText(t("RG"));
                docGuardado = t("CPF");
                docGuardado2 = t("RG");
            }
            // Addresses.
            endPrincipal->preencherDoRegistro(rs);
            // Zero counts as no condominium here, just like null.
            if (!n("COND") && t("COND") != QLatin1String("0")) LBLCODCONDOMINIO = t("COND");
            // "N" means that the delivery address is a separate one, held in its own table; only
            // then is it read from the "_EE" columns. CE_F works the same way for billing.
            // gravarCliente writes both flags from the "same address" check boxes.
            LBLCADASTROENTREGA = t("CE_E");
            if (LBLCADASTROENTREGA == QLatin1String("N")) {
                endEntrega->preencherDoRegistro(rs);
                LBLCODCONDOMINIO = t("COND");
            }
            LBLCADASTROFATURA = t("CE_F");
            if (LBLCADASTROFATURA == QLatin1String("N")) endFatura->preencherDoRegistro(rs);
            // Read whatever CE_E and CE_F say: CONSISTE compares them only when the matching "same
            // address" box is unchecked.
            ieEntregaGuardada = t("IE_EE");
            ieFaturaGuardada = t("IE_EF");
            // Contact.
            MSKTELEFONE->setMaskText(n("TELEFONE") ? MSKTELEFONE->textoVazio() : t("TELEFONE"));
            MSKFAX->setMaskText(n("FAX") ? MSKFAX->textoVazio() : t("FAX"));
            TXTEMAIL->setText(t("EMAIL"));
            TXTCONTATOPRINCIPAL->setText(t("CONTATO_PRINCIPAL"));
            // Shown and saved back as stored.
            TXTREFERENCIALOCALEND->setText(t("LOCAL_REFERENCIA"));
            CHKMPE->setChecked(t("MEP") == QLatin1String("S"));
            // Marketing.
            if (n("cINDICADOR")) {
                // These become "0" and not empty, so a save that follows stores 0 where the column
                // was null. On the next display cINDICADOR is then no longer null and the other
                // branch runs with k = 0, which shows no name.
                LBLcINDICADOR = QStringLiteral("0");
                CMBINFOCONHECER->setCurrentIndex(-1);
                CMBINDICADOR->setCurrentIndex(-1);
                LBLcPpgda = QStringLiteral("0");
                LBLcRSI = QStringLiteral("0");
            } else {
                LBLcINDICADOR = t("cINDICADOR");
                CMBINFOCONHECER->setCurrentText(t("NOME_INDICADOR"));
                const int k = LBLcINDICADOR.toInt();
                // A cRSI means that a registered company made the indication; the medium's code is
                // still taken along so that a save doesn't lose it.
                if (!n("cRSI")) {
                    LBLcRSI = t("cRSI");
                    LBLcPpgda = t("cPpgda");
                    // The indicator says which table cRSI belongs to. With cRSI = 15 and k = 3 the
                    // manufacturer's name is shown, even if a client and a supplier also have the
                    // key 15. For a k other than 2, 3 or 4 the code is kept but no name is shown.
                    const char *col = k == 2 ? "CLIENTE_RSI" : k == 3 ? "FABRICANTE_RSI" : k == 4 ? "FORNECEDOR_RSI" : nullptr;
                    if (col) {
                        // The list shrinks to the one stored name, which makes sure that
                        // setCurrentText finds it.
                        CMBINDICADOR->clear();
                        CMBINDICADOR->addItem(t(col));
                        CMBINDICADOR->setCurrentText(t(col));
                    }
                } else {
                    if (n("cPpgda")) {
                        LBLcPpgda = QStringLiteral("0");
                    } else {
                        LBLcPpgda = t("cPpgda");
                        // Only indicator 6 shows the advertising medium by name; for the others
                        // its code is merely carried along.
                        if (k == 6) {
                            CMBINDICADOR->addItem(t("NOME_PROPAGANDA"));
                            CMBINDICADOR->setCurrentText(t("NOME_PROPAGANDA"));
                        }
                    }
                    // Cleared, not set to "0", so a save keeps cRSI null and the next display
                    // comes back to this branch.
                    LBLcRSI.clear();
                }
            }
            // The activity is looked at only under a field of activity: a row with cATCOM but no
            // cATUA shows neither.
            if (!n("cATUA")) {
                LBLcATUA = t("cATUA");
                CMBATUACAO->setCurrentText(t("NOME_ATUACAO"));
                if (!n("cATCOM")) {
                    LBLcATCOM = t("cATCOM");
                    CMBATIVIDADE->clear();
                    CMBATIVIDADE->addItem(t("NOME_ATIVIDADE"));
                    CMBATIVIDADE->setCurrentText(t("NOME_ATIVIDADE"));
                }
            }
            // Turns a stored yyyy-MM-dd into dd/MM/yyyy. A null gives an empty text, and so does a
            // value in another form, such as a date followed by a time, because QDate then yields
            // an invalid date.
            auto data = [&](const char *c) {
                return n(c) ? QString() : QDate::fromString(t(c), QStringLiteral("yyyy-MM-dd")).toString(QStringLiteral("dd/MM/yyyy"));
            };
            LblDtCadastro->setText(data("DT_EM"));
            LblDtAtualizacao->setText(data("DT_ATUA"));
            LBLIDeRS = t("IDeRS");
            CMBESPECIE->setCurrentText(t("ESPECIE_RS"));
            LBLDTULTIMOCONTATO->setText(data("DT_UCTO"));
            // The birthday box is masked, so a null needs the blank mask where the date labels
            // take an empty text.
            MSKNIVER->setMaskText(n("DT_NIVER") ? MSKNIVER->textoVazio() : data("DT_NIVER"));
            LBLSPS = t("SPS");
        }
        rs.Close();
        // Runs whether or not a row was found, and after LBLSPS is filled, the only value the
        // status display is given.
        MOSTRAR_STATUS_CLIENTE();
    });
}

void SIS_FRMCADASTRO_CLIENTE::MOSTRAR_STATUS_CLIENTE() {
    rotina("", "", [this] { FRAMOSTRA->mostrar(LBLSPS); });
}

// ---- Check before saving -------------------------------------------------

bool SIS_FRMCADASTRO_CLIENTE::falha(QWidget *foco, int aba, int abaEnd) {
    // A negative page number leaves that tab where it is. The pages are turned before the focus is
    // set, since the box may lie on a page not yet in view.
    if (aba >= 0) TABGERAL->setTab(aba);
    if (abaEnd >= 0) TABCADENDERECO->setTab(abaEnd);
    // Focus never goes to a disabled box.
    if (foco && foco->isEnabled()) foco->setFocus();
    // CONSISTE returns nothing, so this flag is its result: "VER" for a refused record, empty for
    // an accepted one.
    FLAG_CONSISTE = QStringLiteral("VER");
    // The constant true lets the address check in CONSISTE report the problem and return "refused"
    // in one statement.
    return true;
}

// Checks the record in screen order and stops at the first problem, so the user sees one message
// at a time. The checks on the boxes run at every save; those on duplicates and state
// registrations come last and are skipped when an altered record kept its name and documents.
void SIS_FRMCADASTRO_CLIENTE::CONSISTE() {
    FLAG_CONSISTE.clear();
    // An operation that is not on the profile's list leaves with the flag empty, which counts as
    // accepted. The emptiness test is needed because an empty LBLPSE reads as 0.
    if (!perfil().operacoes.validar.contains(LBLPSE.toInt()) || LBLPSE.isEmpty()) return;
    const QString titulo = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA KORVANDE AO USUARIO");
    auto info = [&](const QString &m) { MsgBox(m, Botoes::Ok, Icone::Informacao, titulo); };
    auto plain = [&](const QString &m) { MsgBox(m); };
    // Text and code must both be there: a text in the combo with no code behind it is refused as
    // well.
    if (CMBCADASTRO->currentText().isEmpty() || LBLIDcRS.isEmpty()) {
        info(QStringLiteral("É OBRIGARIO INFORMAR O TIPO DE CADASTRO !"));
        falha(CMBCADASTRO, 0);
        return;
    }
    if (LBLIDtRS.isEmpty()) {
        info(QStringLiteral("É OBRIGARIO INFORMAR O TIPO DE RAZÃO !"));
        falha(CMBCADASTRO, 0);
        return;
    }
    if (TXTNOMECLIENTE->text().isEmpty()) {
        info(QStringLiteral("É Obrigatório Informar o Nome do Cliente !"));
        falha(TXTNOMECLIENTE, 0);
        return;
    }
    if (TXTFANTASIA->text().isEmpty()) {
        info(QStringLiteral("É Obrigatório Informar o Nome do FANTASIA !"));
        falha(TXTFANTASIA, 0);
        return;
    }
    if (TXTETIQUETA->text().isEmpty()) {
        info(QStringLiteral("É Obrigatório Informar A ETIQUETA DO CLIENTE !"));
        falha(TXTETIQUETA, 0);
        return;
    }
    if (CMBCLASSE->currentText().isEmpty()) {
        plain(QStringLiteral("FAVOR INFORMAR A CLASSE DO CLIENTE !"));
        falha(CMBCLASSE, 0);
        return;
    }
    const bool empresa = CMBCLASSE->currentText() == QLatin1String("PESSOA JURIDICA");
    if (empresa) {
        // An empty masked box still returns its mask characters, so isEmpty would not notice it.
        if (MSKCNPJ->Text() == MSKCNPJ->textoVazio()) {
            plain(QStringLiteral("POR FAVOR INFORMAR O CNPJ"));
            falha(MSKCNPJ, 0);
            return;
        }
        // No message is given here when the number is refused; the focus just goes to the box.
        if (!servicos::VALIDAR_CNPJ(MSKCNPJ->Text())) {
            falha(MSKCNPJ, 0);
            return;
        }
        // An exempt firm needs the word "ISENTO" in the box: an empty one is refused.
        if (TXTIE->text().isEmpty()) {
            plain(QStringLiteral("POR FAVOR INFORMAR O NUMERO DA INSCRIÇÃO ESTADUAL"));
            falha(TXTIE, 0);
            return;
        }
    } else {
        if (MSKCPF->Text() == MSKCPF->textoVazio()) {
            plain(QStringLiteral("POR FAVOR INFORMAR O CPF"));
            falha(MSKCPF, 0);
            return;
        }
        if (!servicos::VALIDAR_CPF(MSKCPF->Text())) {
            falha(MSKCPF, 0);
            return;
        }
        if (TXTRG->text().isEmpty()) {
            plain(QStringLiteral("POR FAVOR INFORMAR O NUMERO DO RG"));
            falha(TXTRG, 0);
            return;
        }
    }
    // Asked of persons as well as firms. The -1 leaves the page as it is, unlike the checks above.
    if (LBLCODIDIE.isEmpty()) {
        plain(QStringLiteral("POR FAVOR INFORMAR O INDICADOR DE IE"));
        falha(CMBINDICADORIE, -1);
        return;
    }
    BlocoEndereco *p = endPrincipal;
    // The test is on the key of the postal-code row, not on the digits typed: a code that led to
    // no row is refused.
    if (p->LBLIDcep.isEmpty()) {
        info(QStringLiteral("É OBRIGATORIO INFORMAR O CEP DO CLIENTE !"));
        falha(p->MSKCEP, -1);
        return;
    }
    if (p->TXTNUMERO->text().isEmpty()) {
        info(QStringLiteral("É Obrigatório Informar O NUMERO DO ENDEREÇO DO CLIENTE !"));
        p->TXTNUMERO->setEnabled(true);
        FLAG_CONSISTE = QStringLiteral("VER");
        return;
    }
    if (p->CMBCOMPLEMENTO->currentText().isEmpty() || p->LBLCCE.isEmpty()) {
        info(QStringLiteral("É Obrigatório Informar O TIPO DE COMPLEMENTO DO ENDEREÇO !"));
        falha(p->CMBCOMPLEMENTO, 1, 0);
        return;
    }
    // Kinds 1 and 6 may go without a complement text here, whereas the delivery and billing
    // addresses exempt kind 1 alone.
    if (p->LBLCCE.toInt() != 1 && p->LBLCCE.toInt() != 6 && p->TXTCOMPLEMENTO->text().isEmpty()) {
        info(QStringLiteral("É OBRIGATORIO INFORMAR O COMPLEMENTO DO ") + p->CMBCOMPLEMENTO->currentText() +
             QStringLiteral("!!!!"));
        falha(p->TXTCOMPLEMENTO, 1, 0);
        return;
    }
    // The messages of one address, filled by position in the calls below, so the order of the
    // members matters. tipo1 is for no kind chosen, tipo2 for a kind chosen without a code. They
    // are UTF-8 literals, hence fromUtf8 where they are shown.
    struct Textos {
        const char *cep, *numero, *tipo1, *tipo2, *complemento, *cnpj, *ie;
    };
    // Returns true when the address is refused, so the callers leave on true. The number aba is
    // the address page to open: 1 for delivery, 2 for billing.
    auto endereco = [&](BlocoEndereco *e, int aba, const Textos &x, bool complComoTexto) {
        if (e->LBLIDcep.isEmpty()) {
            info(QString::fromUtf8(x.cep));
            return falha(e->MSKCEP, 1, aba);
        }
        if (e->TXTNUMERO->text().isEmpty()) {
            info(QString::fromUtf8(x.numero));
            return falha(e->TXTNUMERO, 1, aba);
        }
        if (e->CMBCOMPLEMENTO->currentText().isEmpty()) {
            info(QString::fromUtf8(x.tipo1));
            return falha(e->CMBCOMPLEMENTO, 1, aba);
        }
        if (e->LBLCCE.isEmpty()) {
            info(QString::fromUtf8(x.tipo2));
            return falha(e->CMBCOMPLEMENTO, 1, aba);
        }
        // The two ways differ only for codes not written plainly: "01" equals 1 as a number and
        // needs no text, but as a text it is not "1" and does. Delivery compares numbers, billing
        // compares texts.
        const bool semTexto = complComoTexto ? e->LBLCCE != QLatin1String("1") : e->LBLCCE.toInt() != 1;
        if (semTexto && e->TXTCOMPLEMENTO->text().isEmpty()) {
            info(QStringLiteral("É OBRIGATORIO INFORMAR O COMPLEMENTO DO ") + e->CMBCOMPLEMENTO->currentText() +
                 QString::fromUtf8(x.complemento));
            return falha(e->TXTCOMPLEMENTO, 1, aba);
        }
        if (e->MSKCNPJ->Text() == e->MSKCNPJ->textoVazio()) {
            plain(QString::fromUtf8(x.cnpj));
            return falha(e->MSKCNPJ, 1, aba);
        }
        if (!servicos::VALIDAR_CNPJ(e->MSKCNPJ->Text())) return falha(e->MSKCNPJ, 1, aba);
        if (e->TXTIE->text().isEmpty()) {
            plain(QString::fromUtf8(x.ie));
            return falha(e->TXTIE, 1, aba);
        }
        return false;
    };
    // A person is never asked for a second address, and a firm only when it has said that the
    // address differs from the main one.
    if (empresa && !CHKEND_ENTREGAIGUAL->isChecked() &&
        endereco(endEntrega, 1,
                 {"É OBRIGATORIO INFORMAR O CEP DO CLIENTE - ENDEREÇO DE ENTREGA!",
                  "É Obrigatório Informar O NUMERO DO ENDEREÇO DO CLIENTE - ENDEREÇO DE ENTREGA!",
                  "É Obrigatório Informar O TIPO DE COMPLEMENTO DO ENDEREÇO -- ENDEREÇO DE ENTREGA!",
                  "É Obrigatório Informar O TIPO DE COMPLEMENTO DO ENDEREÇO - ENDEREÇO DE ENTREGA!",
                  " DO ENDEREÇO DE ENTREGA !!!!", "POR FAVOR INFORMAR O CNPJ - ENDEREÇO DE ENTREGA",
                  "POR FAVOR INFORMAR O NUMERO DA INSCRIÇÃO ESTADUAL - ENDEREÇO DE ENTREGA "},
                 false))
        return;
    if (empresa && !CHKEND_FATIGUAL->isChecked() &&
        endereco(endFatura, 2,
                 {"É OBRIGATORIO INFORMAR O CEP DO CLIENTE - ENDEREÇO DE FATURAMENTO!",
                  "É Obrigatório Informar O NUMERO DO ENDEREÇO DO CLIENTE - ENDEREÇO DE FATURAMENTO !",
                  "É Obrigatório Informar O TIPO DE COMPLEMENTO DO ENDEREÇO -- ENDEREÇO DE FATURAMENTO !",
                  "É Obrigatório Informar O TIPO DE COMPLEMENTO DO ENDEREÇO - ENDEREÇO DE FATURAMENTO !",
                  "DO ENDEREÇO DE FATURAMENTO!!!!", "POR FAVOR INFORMAR O CNPJ - ENDEREÇO DE FATURAMENTO",
                  "POR FAVOR INFORMAR O NUMERO DA INSCRIÇÃO ESTADUAL - ENDEREÇO DE FATURAMENTO"},
                 true))
        return;

    // Whether the document checks of the database run. On maintenance they
    // run when the name or a document changed.
    bool verificar = perfil().ehInclusao(LBLPSE);
    // An include has already set verificar; a repair must earn it through a change. Any other
    // operation stops at the test below, accepted.
    if (!verificar && LBLPSE.toInt() == perfil().operacoes.reparar) {
        const QString doc = empresa ? MSKCNPJ->Text() : MSKCPF->Text();
        const QString doc2 = empresa ? TXTIE->text() : TXTRG->text();
        // A change of class counts as a change too, as the CPF is then compared with the stored
        // CNPJ, or the reverse. The registrations of the other addresses count only while those
        // addresses are in use.
        const bool mudouDoc = doc != docGuardado || doc2 != docGuardado2 ||
                              (empresa && !CHKEND_ENTREGAIGUAL->isChecked() && endEntrega->TXTIE->text() != ieEntregaGuardada) ||
                              (empresa && !CHKEND_FATIGUAL->isChecked() && endFatura->TXTIE->text() != ieFaturaGuardada);
        const int kind = LBLIDcRS.toInt();
        // The name is looked up for kinds 1 and 3 only; for the others the && stops before the
        // service is called. "SIM" is read as a changed name.
        const bool mudouNome = (kind == 1 || kind == 3) &&
                               servicos::CONFERIR_RAZAO_CRS(QStringLiteral("CLIENTE"), TXTNOMECLIENTE->text(),
                                                            LBLCRS.toLongLong()) == QLatin1String("SIM");
        verificar = mudouDoc || mudouNome;
    }
    if (!verificar) return;
    // A new client has no key yet and goes to the duplicate check as 0. The insert replaces this
    // value with the real key.
    if (LBLCRS.isEmpty()) LBLCRS = QStringLiteral("0");
    const QString doc = empresa ? MSKCNPJ->Text() : MSKCPF->Text();
    const QString doc2 = empresa ? TXTIE->text() : TXTRG->text();
    if (!servicos::VERIFICAR_CNPJ_CPF_DUPLICADO(qint16(LBLPSE.toInt()), LBLCRS.toLongLong(), LBLIDtRS,
                                                qint16(LBLIDcRS.toInt()), p->LBLCMUN.toLongLong(), CMBCLASSE->currentText(),
                                                doc, doc2, p->LBLUF->text())) {
        // A person's record is refused by the flag alone, with no change of page or focus.
        if (empresa) falha(MSKCNPJ, 0);
        else FLAG_CONSISTE = QStringLiteral("VER");
        return;
    }
    // What remains concerns state registrations, which a person doesn't have.
    if (!empresa) return;
    // "ISENTO" of an exempt firm passes; an empty city code is not read as a number.
    auto inscricao = [&](QLineEdit *ie, BlocoEndereco *e) {
        if (ie->text() == QLatin1String("ISENTO")) return true;
        // The state and city are those of the address being checked, so one firm may have its
        // three registrations judged by three different states.
        return servicos::VALIDAR_INSCRICAO_ESTADUAL(e->LBLUF->text(), ie->text(),
                                                    e->LBLCMUN.isEmpty() ? 0 : e->LBLCMUN.toLongLong());
    };
    if (!inscricao(TXTIE, p)) {
        falha(TXTIE, 0);
        return;
    }
    if (!CHKEND_ENTREGAIGUAL->isChecked() && !inscricao(endEntrega->TXTIE, endEntrega)) {
        falha(endEntrega->TXTIE, 1, 1);
        return;
    }
    if (!CHKEND_FATIGUAL->isChecked() && !inscricao(endFatura->TXTIE, endFatura)) {
        falha(endFatura->TXTIE, 1, 2);
        return;
    }
}

// ---- Save ----------------------------------------------------------------

void SIS_FRMCADASTRO_CLIENTE::ATUALIZAR_STATUS_KORVANDE() {
    rotina(138, "ATUALIZAR_STATUS_KORVANDE", [this] {
        // LBLSPS_NEW is the status that the update in gravarCliente writes. An operation that is
        // neither an include nor a repair leaves it as it was.
        if (perfil().ehInclusao(LBLPSE)) {
            LBLSPS_NEW = QStringLiteral("820");
        } else if (LBLPSE.toInt() == perfil().operacoes.reparar) {
            // The status is read from the database, not from the screen. A stored 831 or 832
            // stays, while any other, say 825, goes to 820 when the client is altered.
            const qint64 s = servicos::BUSCAR_SPS_CLIENTE(LBLCRS.toLongLong());
            // A deactivated (831) or deleted (832) client keeps its status.
            LBLSPS_NEW = (s == 832 || s == 831) ? QString::number(s) : QStringLiteral("820");
        }
    });
}

// Writes the client's main row. On an include it also puts the new key into LBLCRS, which the
// marketing, participant and address writes use, so it has to run before them.
void SIS_FRMCADASTRO_CLIENTE::gravarCliente(Conexao &c, bool inclusao) {
    const bool empresa = CMBCLASSE->currentText() == QLatin1String("PESSOA JURIDICA");
    // Takes the letter after "PESSOA " (positions 0 to 6): "J" or "F", the codes MOSTRAR_DADOS
    // tests for. An empty combo gives an empty text, stored as null.
    const QString classe = CMBCLASSE->currentText().mid(7, 1);
    // Of the two pairs of documents only the one of the chosen class is written and the other is
    // set to null, so altering a person into a firm removes the stored CPF and RG.
    const QVariant cnpj = empresa ? QVariant(MSKCNPJ->Text()) : QVariant();
    const QVariant cpf = empresa ? QVariant() : QVariant(MSKCPF->Text());
    const QVariant ie = empresa ? nulo(TXTIE->text()) : QVariant();
    const QVariant rg = empresa ? QVariant() : nulo(TXTRG->text());
    // Kind 4 stores the name as the branch name too; for any other kind the column is set to null,
    // even if it held a name before.
    const QVariant filial = LBLIDcRS.toInt() == 4 ? nulo(TXTNOMECLIENTE->text()) : QVariant();
    const QDate niver = QDate::fromString(MSKNIVER->Text(), QStringLiteral("dd/MM/yyyy"));
    // A birthday that is no real date, such as 31/02, is stored as null just like a blank one,
    // with no message from here.
    const QVariant dtNiver = MSKNIVER->Text() == MSKNIVER->textoVazio() || !niver.isValid() ? QVariant() : QVariant(niver);
    // The system's date has priority; the machine's clock serves only when that date is empty.
    const QVariant hoje = DATA_SISTEMA_SQL.isEmpty() ? QVariant(QDate::currentDate()) : QVariant(DATA_SISTEMA_SQL);
    const QString ceE = CHKEND_ENTREGAIGUAL->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    const QString ceF = CHKEND_FATIGUAL->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    const BlocoEndereco *p = endPrincipal;
    if (inclusao) {
        // A new client without a head office is stored with 0 in CMZ, while the update below
        // writes null for an empty label.
        if (LBLCMZ.isEmpty()) LBLCMZ = QStringLiteral("0");
        // The values are bound by position, so a new column needs its placeholder and its value at
        // the same place in all three lists. The one date fills DT_ATUA, DT_UCTO and DT_EM.
        c.executar(QStringLiteral(
                       "INSERT INTO sis_rs_cliente (IDcRS, IDtRS, IDeRS, RAZAO_SOCIAL, NOME_FILIAL, CMZ, CLISUB, FANTASIA, "
                       "ETIQUETA, IDcep, NUMERO, COMPLEMENTO, CCE, COND, CLASSE, CNPJ, CPF, IE, RG, indIEDest, TELEFONE, "
                       "FAX, EMAIL, CONTATO_PRINCIPAL, LOCAL_REFERENCIA, CE_E, CE_F, DT_ATUA, DT_UCTO, DT_NIVER, DT_EM, "
                       "HR_EM, CUS, SPS, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
                   {numeroOuNulo(LBLIDcRS), numeroOuNulo(LBLIDtRS), numeroOuNulo(LBLIDeRS), nulo(TXTNOMECLIENTE->text()),
                    filial, LBLCMZ.toLongLong(), numeroOuNulo(LBLCRS_PRI),
                    // The trade name is stored whole, as on update.
                    nulo(TXTFANTASIA->text()), nulo(TXTETIQUETA->text()), numeroOuNulo(p->LBLIDcep),
                    nulo(p->TXTNUMERO->text()), nulo(p->TXTCOMPLEMENTO->text()), numeroOuNulo(p->LBLCCE),
                    numeroOuNulo(LBLCODCONDOMINIO), nulo(classe), cnpj, cpf, ie, rg, numeroOuNulo(LBLCODIDIE),
                    MSKTELEFONE->Text(), MSKFAX->Text(), nulo(TXTEMAIL->text()), nulo(TXTCONTATOPRINCIPAL->text()),
                    nulo(TXTREFERENCIALOCALEND->text()), ceE, ceF, hoje, hoje, dtNiver, hoje,
                    QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), qint64(USUARIO_ATUAL),
                    numeroOuNulo(LBLSPS)});
        // Must be read right after the insert, before another statement on this connection can
        // produce an id of its own.
        LBLCRS = QString::number(c.ultimoId());
        LBLCRSVISIVEL->setText(LBLCRS);
        // A record of kind 3 is its own head office. Its key is known only once the row exists,
        // hence a second statement: new key 57 gives CMZ = 57.
        if (LBLIDcRS.toInt() == 3) {
            c.executar(QStringLiteral("UPDATE sis_rs_cliente SET CMZ = ? WHERE CRS = ?"), {LBLCRS.toLongLong(), LBLCRS.toLongLong()});
            LBLCMZ = LBLCRS;
        }
    } else {
        // The kind, the type, the last contact and the date, time and user of the include are not
        // in the list, so an alteration leaves them as stored. The status comes from LBLSPS_NEW,
        // which ATUALIZAR_STATUS_KORVANDE must have set before.
        c.executar(QStringLiteral(
                       "UPDATE sis_rs_cliente SET IDeRS = ?, RAZAO_SOCIAL = ?, NOME_FILIAL = ?, CMZ = ?, CLISUB = ?, "
                       "FANTASIA = ?, ETIQUETA = ?, IDcep = ?, NUMERO = ?, COMPLEMENTO = ?, CCE = ?, COND = ?, CLASSE = ?, "
                       "CNPJ = ?, CPF = ?, IE = ?, RG = ?, indIEDest = ?, TELEFONE = ?, FAX = ?, EMAIL = ?, "
                       "CONTATO_PRINCIPAL = ?, LOCAL_REFERENCIA = ?, DT_NIVER = ?, DT_ATUA = ?, CE_E = ?, CE_F = ?, SPS = ? "
                       "WHERE CRS = ?"),
                   {numeroOuNulo(LBLIDeRS), nulo(TXTNOMECLIENTE->text()), filial, numeroOuNulo(LBLCMZ),
                    numeroOuNulo(LBLCRS_PRI), nulo(TXTFANTASIA->text()), nulo(TXTETIQUETA->text()),
                    numeroOuNulo(p->LBLIDcep), nulo(p->TXTNUMERO->text()), nulo(p->TXTCOMPLEMENTO->text()),
                    numeroOuNulo(p->LBLCCE), numeroOuNulo(LBLCODCONDOMINIO), nulo(classe), cnpj, cpf, ie, rg,
                    numeroOuNulo(LBLCODIDIE), MSKTELEFONE->Text(), MSKFAX->Text(), nulo(TXTEMAIL->text()),
                    nulo(TXTCONTATOPRINCIPAL->text()), nulo(TXTREFERENCIALOCALEND->text()), dtNiver, hoje, ceE, ceF,
                    numeroOuNulo(LBLSPS_NEW), LBLCRS.toLongLong()});
    }
}

void SIS_FRMCADASTRO_CLIENTE::gravarMarketing(Conexao &c, bool inclusao) {
    const QString mep = CHKMPE->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    // An include skips the query, its key being new. A client altered without a marketing row gets
    // one inserted, where a bare update would change nothing and raise no error.
    const bool existe =
        !inclusao && c.escalar(QStringLiteral("SELECT CRS FROM sis_rs_cliente_MARKETING WHERE CRS = ?"), {LBLCRS.toLongLong()})
                         .isValid();
    // The two statements bind cATUA and cATCOM in opposite order. DT_NIVER stays null in this
    // table; the birthday is kept in the client's main row.
    if (!existe)
        c.executar(QStringLiteral("INSERT INTO sis_rs_cliente_MARKETING (CRS, MEP, cINDICADOR, cRSI, cPpgda, cATUA, cATCOM, "
                                  "DT_NIVER) VALUES (?, ?, ?, ?, ?, ?, ?, NULL)"),
                   {LBLCRS.toLongLong(), mep, numeroOuNulo(LBLcINDICADOR), numeroOuNulo(LBLcRSI), numeroOuNulo(LBLcPpgda),
                    numeroOuNulo(LBLcATUA), numeroOuNulo(LBLcATCOM)});
    else
        c.executar(QStringLiteral("UPDATE sis_rs_cliente_MARKETING SET MEP = ?, cINDICADOR = ?, cRSI = ?, cPpgda = ?, "
                                  "cATCOM = ?, cATUA = ?, DT_NIVER = NULL WHERE CRS = ?"),
                   {mep, numeroOuNulo(LBLcINDICADOR), numeroOuNulo(LBLcRSI), numeroOuNulo(LBLcPpgda),
                    numeroOuNulo(LBLcATCOM), numeroOuNulo(LBLcATUA), LBLCRS.toLongLong()});
}

// Copies the new client into the participants' table. GRAVAR calls it on an include only, so this
// row doesn't follow later alterations of the client.
void SIS_FRMCADASTRO_CLIENTE::gravarParticipante(Conexao &c) {
    if (LBLCRS.isEmpty()) LBLCRS = QStringLiteral("0");
    const bool pessoa = CMBCLASSE->currentText() == QLatin1String("PESSOA FISICA");
    const BlocoEndereco *p = endPrincipal;
    // Street, district and state go in as the texts shown on screen, city and country as codes.
    // END is also an SQL keyword, hence the backticks.
    c.executar(QStringLiteral("INSERT INTO SIS_RS_PARTICIPANTE (IDtRS, CRS, NOME, COD_PAIS, CNPJ, CPF, IE, COD_MUN, "
                              "SUFRAMA, `END`, NUM, COMPL, BAIRRO, UF, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, NULL, ?, "
                              "?, ?, ?, ?, 'E')"),
               {numeroOuNulo(LBLIDtRS), LBLCRS.toLongLong(), nulo(TXTNOMECLIENTE->text()), numeroOuNulo(p->LBLCPAIS),
                pessoa ? QVariant() : QVariant(MSKCNPJ->Text()), pessoa ? QVariant(MSKCPF->Text()) : QVariant(),
                pessoa ? QVariant() : nulo(TXTIE->text()), numeroOuNulo(p->LBLCMUN), nulo(p->LBLENDERECO->text()),
                nulo(p->TXTNUMERO->text()), nulo(p->TXTCOMPLEMENTO->text()), nulo(p->LBLBAIRRO->text()),
                nulo(p->LBLUF->text())});
}

// Serves the delivery and the billing table, which share these columns. The table name is put into
// the text because a placeholder can stand only for a value; GRAVAR passes fixed names.
void SIS_FRMCADASTRO_CLIENTE::gravarEndereco(Conexao &c, BlocoEndereco *e, const QString &tabela, bool inclusao) {
    // A client included with equal addresses has no row here, so the first alteration that sets a
    // separate address must insert one.
    const bool existe =
        !inclusao && c.escalar(QStringLiteral("SELECT CRS FROM %1 WHERE CRS = ?").arg(tabela), {LBLCRS.toLongLong()}).isValid();
    const QVariant cnpj = e->MSKCNPJ->Text();
    if (!existe)
        c.executar(QStringLiteral("INSERT INTO %1 (CRS, IDcep, NUMERO, COMPLEMENTO, CCE, CNPJ, IE) VALUES (?, ?, ?, ?, ?, "
                                  "?, ?)")
                       .arg(tabela),
                   {LBLCRS.toLongLong(), numeroOuNulo(e->LBLIDcep), nulo(e->TXTNUMERO->text()),
                    nulo(e->TXTCOMPLEMENTO->text()), numeroOuNulo(e->LBLCCE), cnpj, nulo(e->TXTIE->text())});
    else
        c.executar(QStringLiteral("UPDATE %1 SET IDcep = ?, NUMERO = ?, COMPLEMENTO = ?, CCE = ?, CNPJ = ?, IE = ? WHERE "
                                  "CRS = ?")
                       .arg(tabela),
                   {numeroOuNulo(e->LBLIDcep), nulo(e->TXTNUMERO->text()), nulo(e->TXTCOMPLEMENTO->text()),
                    numeroOuNulo(e->LBLCCE), cnpj, nulo(e->TXTIE->text()), LBLCRS.toLongLong()});
}

void SIS_FRMCADASTRO_CLIENTE::GRAVAR() {
    // Comes before the writes because the update takes its status from LBLSPS_NEW.
    ATUALIZAR_STATUS_KORVANDE();
    const bool inclusao = perfil().ehInclusao(LBLPSE);
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    // gravarCliente changes both labels while the transaction is still open, so their former
    // values are kept for a failed save.
    const QString crsAntes = LBLCRS, cmzAntes = LBLCMZ;
    // The whole save is one transaction; a failure leaves nothing half-written.
    auto desfeito = [&] {
        // Without this the screen would go on showing the key of a row that was rolled back, and a
        // second try would start from it.
        LBLCRS = crsAntes;
        LBLCMZ = cmzAntes;
        LBLCRSVISIVEL->setText(LBLCRS);
    };
    gravarNumaTransacao(c, 100, "GRAVAR_SIS_RS_CLIENTE", [&](const EtapaGravacao &etapa) {
        // First of all the writes: on an include the others need the key it leaves in LBLCRS.
        gravarCliente(c, inclusao);
        etapa(17, "GRAVAR_SIS_RS_CLIENTE_MARKETING");
        gravarMarketing(c, inclusao);
        if (inclusao) {
            etapa(112, "GRAVAR_SIS_RS_PARTICIPANTE");
            gravarParticipante(c);
        }
        if (CMBCLASSE->currentText() == QLatin1String("PESSOA JURIDICA")) {
            // When the addresses are the same again, a row written earlier is not deleted: it
            // stays in its table, and MOSTRAR_DADOS passes over it because CE_E is then "S".
            // Billing does the same with CE_F.
            if (!CHKEND_ENTREGAIGUAL->isChecked()) {
                etapa(14, "GRAVAR_SIS_RS_CLIENTE_ENTREGA");
                gravarEndereco(c, endEntrega, QStringLiteral("sis_rs_cliente_ENTREGA"), inclusao);
            }
            if (!CHKEND_FATIGUAL->isChecked()) {
                etapa(88, "GRAVAR_SIS_RS_CLIENTE_FATURA");
                gravarEndereco(c, endFatura, QStringLiteral("sis_rs_cliente_FATURA"), inclusao);
            }
        }
    }, desfeito);
}

QString SIS_FRMCADASTRO_CLIENTE::mensagemAposIncluir() const {
    return QStringLiteral("POR PADRAO O SISTEMA GRAVA O ENDEREÇO DE FATURAMENTO E ENTREGA IGUAL AO ENDEREÇO DO CLIENTE ,CASO "
                          "OS ENDEREÇOS NÃO SEJAM OS MESMO FAVOR ENTRAR EM MANUTENÇÃO E ALTERAR OS DADOS  NA FICHA DE "
                          "CADASTRO");
}

}  // namespace korv
