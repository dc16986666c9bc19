// The handlers of the legal-entity register: classification, the head
// office and principal client, the addresses and the sub-screens.
#include "registers/common/tela_entidade.h"

#include "core/banco.h"
#include "core/combos.h"
#include "core/globais.h"
#include "platform/dialogs.h"
#include "registers/common/apoio.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/common/tela_entidade_dados.h"
#include "ui/kit.h"

#include <QLabel>
#include <QLineEdit>

namespace korv {

namespace {

// A combo's text as a routine writes it, its list as it stands: an item of
// the list is picked; a text the list lacks shows in the box's own line,
// read-only, and no item is added.
void textoSemMudarALista(QComboBox *c, const QString &texto) {
    if (const int i = c->findText(texto); i >= 0) {
        c->setCurrentIndex(i);
        return;
    }
    if (!c->isEditable()) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->lineEdit()->setReadOnly(true);
        c->setProperty("soTextoForaDaLista", true);
    }
    c->setCurrentIndex(-1);
    c->setEditText(texto);
}

// The list is picked from again: a box that showed a text of its own for
// textoSemMudarALista takes no text any longer.
void deNovoSoDaLista(QComboBox *c) {
    if (!c->property("soTextoForaDaLista").toBool()) return;
    c->setProperty("soTextoForaDaLista", false);
    c->setEditable(false);
}

}  // namespace

// ---- Classification -----------------------------------------------------

void TelaEntidade::CmbClasse_Click() {
    const QString classe = CMBCLASSE->currentText();
    if (classe.isEmpty() || perfil().semDocumentos()) return;
    // Where every class keeps the company's documents, another class lays
    // nothing out: the company's boxes stay as they stand.
    if (perfil().documentosDaEmpresaEmTodaClasse && classe != QLatin1String("PESSOA JURIDICA")) return;
    for (QWidget *w : std::initializer_list<QWidget *>{MSKCNPJ, MSKCPF, TXTIE, TXTRG, LBLMRGIE, LBLMCPFCNPJ, OPTISENTO,
                                                       OPTIE, CHKEND_ENTREGAIGUAL, CHKEND_FATIGUAL})
        if (w) w->hide();
    CMBINDICADORIE->setEnabled(true);
    TABCADENDERECO->setTabVisible(1, false);
    TABCADENDERECO->setTabVisible(2, false);
    // Any other class shows no document at all and leaves the indicator
    // enabled; where the member's routine hides the indicator first, a
    // foreign entity shows none and a person or a company shows it again.
    const bool outra = classe != QLatin1String("PESSOA FISICA") && classe != QLatin1String("PESSOA JURIDICA");
    if (perfil().indicadorOcultoNaClasse && (outra || m_indicadorOcultoPelaClasse)) {
        CMBINDICADORIE->setVisible(!outra);
        if (QLabel *l = kit::legendaDe(CMBINDICADORIE)) l->setVisible(!outra);
        m_indicadorOcultoPelaClasse = outra;
    }
    if (classe == QLatin1String("PESSOA FISICA")) {
        LBLMRGIE->show();
        LBLMCPFCNPJ->show();
        LBLMCPFCNPJ->setText(QStringLiteral("CPF:"));
        LBLMRGIE->setText(QStringLiteral("R.G.:"));
        MSKCPF->show();
        TXTRG->show();
        if (perfil().cpfPrimeiroNaClasse) primeiroNaOrdem(MSKCPF);
        if (perfil().contatoDoNomeNaClasse) TXTCONTATOPRINCIPAL->setText(TXTNOMECLIENTE->text());
        // The exempt indicator's text, the list as it stands.
        textoSemMudarALista(CMBINDICADORIE, QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS"));
        rotina("CMBINDICADORIE_Click", [this] { CMBINDICADORIE_Click(); });
        CMBINDICADORIE->setEnabled(false);
    } else if (classe == QLatin1String("PESSOA JURIDICA")) {
        for (int i = 0; i < 2; ++i) {
            if (!caixaIgual(i)) continue;
            caixaIgual(i)->show();
            TABCADENDERECO->setTabVisible(i + 1, true);
            caixaIgual(i)->setChecked(false);
        }
        // The list refilled is picked from again (a person's text outside it
        // made the box show a text of its own).
        deNovoSoDaLista(CMBINDICADORIE);
        CMBINDICADORIE->clear();
        CMBINDICADORIE->addItems({QStringLiteral("1-CONTRIBUINTE DO ICMS"), QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS"),
                                  QStringLiteral("9-NÃO CONTRIBUINTE - PODE OU NAO TER IE")});
        CMBINDICADORIE->setCurrentIndex(-1);
        LBLMRGIE->show();
        if (perfil().opcoesIEDaEmpresa) {
            OPTIE->show();
            OPTISENTO->show();
        }
        LBLMCPFCNPJ->setText(QStringLiteral("CNPJ:"));
        LBLMRGIE->setText(QStringLiteral("I.E:"));
        LBLMCPFCNPJ->show();
        MSKCNPJ->show();
        TXTIE->show();
        if (perfil().inscricao == PoliticaInscricao::IsentoFixo) {
            // The exempt indicator, set as its pick sets it.
            fixarIsento();
            documentoNaOrdem();
        }
        if (perfil().inscricao == PoliticaInscricao::PorIndicador) inscricaoPorIndicador();
        if (perfil().indicadorIE && perfil().indicadorPrimeiroNaEmpresa) primeiroNaOrdem(CMBINDICADORIE);
    }
}

// The document box of the class goes first in the tab order, as a pick of
// the IE indicator leaves it.
void TelaEntidade::documentoNaOrdem() {
    if (CMBCLASSE->currentText() == QLatin1String("PESSOA FISICA")) {
        if (perfil().indicadorCpfPrimeiro) primeiroNaOrdem(MSKCPF);
    } else if (perfil().indicadorCnpjPrimeiro) {
        primeiroNaOrdem(MSKCNPJ);
    }
}

// A company whose registration follows the NF-e indicator: no option pair,
// the class locked. Whether the box is open is left as the last indicator
// pick left it: the class switch and the display write its text only.
void TelaEntidade::inscricaoPorIndicador() {
    OPTIE->hide();
    OPTISENTO->hide();
    CMBCLASSE->setEnabled(false);
}

// An exempt company: indicator 2 and "ISENTO", neither editable.
void TelaEntidade::fixarIsento() {
    OPTIE->hide();
    OPTISENTO->hide();
    if (CMBINDICADORIE->findText(QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS")) < 0)
        CMBINDICADORIE->addItem(QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS"));
    CMBINDICADORIE->setCurrentText(QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS"));
    LBLCODIDIE = QStringLiteral("2");
    CMBINDICADORIE->setEnabled(false);
    if (modoEh({"INCLUIR"})) TXTIE->setText(QStringLiteral("ISENTO"));
    TXTIE->setEnabled(false);
    CMBCLASSE->setEnabled(false);
}

// The operation combo locks when an include starts and would hand the focus
// to the first button, where a space cancels the include: the first field
// still to be filled takes it instead (the kind, the class, else the name);
// so it does when an alteration starts.
void TelaEntidade::focarPrimeiroCampo() {
    // The species counts where it stands in the data frame, before the name
    // (a member that places it in a block below the name fills it later:
    // there the name typed first chose an item of it).
    auto antesDoNome = [this](QWidget *c) {
        return c->mapTo(FRACLIENTE, QPoint(0, 0)).y() <= TXTNOMECLIENTE->mapTo(FRACLIENTE, QPoint(0, 0)).y();
    };
    // A field the user is on keeps the focus; the one the locked operation
    // combo handed it to keeps it only when it stands before the name (a
    // combo at the bottom, where typing would choose an item, does not).
    if (QWidget *f = focusWidget(); f && f->isEnabled() && TABGERAL->isAncestorOf(f) && !qobject_cast<QTabBar *>(f) &&
                                    (!operacaoRecemEscolhida() || (FRACLIENTE->isAncestorOf(f) && antesDoNome(f))))
        return;
    for (QComboBox *c : {CMBCADASTRO, CMBESPECIE, CMBCLASSE})
        if (c->isEnabled() && !c->isHidden() && FRACLIENTE->isAncestorOf(c) && c->currentText().isEmpty() &&
            (c != CMBESPECIE || antesDoNome(c))) {
            c->setFocus();
            return;
        }
    if (TXTNOMECLIENTE->isEnabled()) TXTNOMECLIENTE->setFocus();
    // Another page in front: its first field that takes the focus.
    QWidget *pagina = TABGERAL->currentWidget();
    if (TXTNOMECLIENTE->isVisible() || !pagina) return;
    for (QWidget *w = pagina->nextInFocusChain(); w && w != pagina; w = w->nextInFocusChain())
        if (pagina->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !qobject_cast<QTabBar *>(w)) {
            w->setFocus();
            return;
        }
}

void TelaEntidade::CMBINDICADORIE_Click() {
    const QString t = CMBINDICADORIE->currentText();
    if (t.isEmpty()) return;
    if (t == QLatin1String("1-CONTRIBUINTE DO ICMS")) LBLCODIDIE = QStringLiteral("1");
    else if (t == QLatin1String("2-CONTRIBUINTE ISENTO DO ICMS")) LBLCODIDIE = QStringLiteral("2");
    else if (t == QStringLiteral("9-NÃO CONTRIBUINTE - PODE OU NAO TER IE")) LBLCODIDIE = QStringLiteral("9");
    if (perfil().indicadorEsvaziaIE) {
        TXTIE->setEnabled(true);
        TXTIE->clear();
        if (t == QLatin1String("2-CONTRIBUINTE ISENTO DO ICMS")) {
            TXTIE->setText(QStringLiteral("ISENTO"));
            TXTIE->setEnabled(false);
        }
    }
    if (perfil().inscricao == PoliticaInscricao::PorIndicador) {
        // The indicator decides the box: exempt is "ISENTO", locked; the others
        // are typed. A number typed before the choice stays; only the exempt
        // word is taken back.
        const bool isento = LBLCODIDIE == QLatin1String("2");
        if (isento) TXTIE->setText(QStringLiteral("ISENTO"));
        else if (TXTIE->text() == QLatin1String("ISENTO")) TXTIE->clear();
        TXTIE->setEnabled(!isento);
    }
    documentoNaOrdem();
    if (perfil().indicadorLevaAoCnpj && CMBCLASSE->currentText() != QLatin1String("PESSOA FISICA") && MSKCNPJ->isEnabled())
        MSKCNPJ->setFocus();
}

void TelaEntidade::CMBCADASTRO_Click() {
    const QString k = CMBCADASTRO->currentText();
    if (k.isEmpty()) return;
    if (perfil().especieNoCadastro) {
        // A species: the entity type and the plain kind, and the species' key.
        LBLIDtRS = QString::number(perfil().idtRS);
        LBLIDcRS = QStringLiteral("1");
        LBLIDeRS = QString::number(
            perfil().especieECampoPeloNome || perfil().especiePeloNome
                ? servicos::BUSCAR_CODIGO(k, perfil().tabelaEspecie, QStringLiteral("ESPECIE_RS"), QStringLiteral("IDeRS"))
                : apoio::codigoDoNomeEscolhido(CMBCADASTRO, perfil().tabelaEspecie, QStringLiteral("ESPECIE_RS"),
                                               QStringLiteral("IDeRS")));
        classePelaEspecie();
        TXTNOMECLIENTE->setFocus();
        return;
    }
    if (!perfil().quadroPrincipalFicaNaEscolha) FRACLIENTEPRINCIPAL->hide();
    FRAMATRIZ->hide();
    const QString idt = QString::number(perfil().idtRS);
    if (perfil().idcRSFixo) {
        // The kind only names the member: every record carries its kind code and type.
        LBLIDcRS = QString::number(perfil().idcRSFixo);
        LBLIDtRS = idt;
        LBLCMZ = QStringLiteral("0");
        return;
    }
    LBLIDcRS = QString::number(servicos::BUSCAR_CODIGO(k, QStringLiteral("SIS_RS_IDCADASTRO"), QStringLiteral("CADASTRO"),
                                                       QStringLiteral("IDcRS")));
    if (k == QLatin1String("SUBCLIENTE") || k == QLatin1String("RAZAO")) {
        CMBCLASSE->clear();
        CMBCLASSE->addItems(perfil().classes);
        CMBCLASSE->setCurrentIndex(-1);
        CMBCLASSE->setEnabled(true);
    } else {
        if (CMBCLASSE->findText(QStringLiteral("PESSOA JURIDICA")) < 0) CMBCLASSE->addItems(perfil().classes);
        CMBCLASSE->setCurrentText(QStringLiteral("PESSOA JURIDICA"));
        rotina("CmbClasse_Click", [this] { CmbClasse_Click(); });
        if (perfil().classeTravadaPeloCadastro) CMBCLASSE->setEnabled(false);
    }
    if (k == QLatin1String("SUBCLIENTE")) {
        guardarPrincipal();
        LBLIDtRS = QStringLiteral("2");
        CMBTIPORAZAO->clear();
        CMBTIPORAZAO->addItem(QStringLiteral("CLIENTE"));
        CMBTIPORAZAO->setCurrentText(QStringLiteral("CLIENTE"));
        rotina("CMBTIPORAZAO_Click", [this] { CMBTIPORAZAO_Click(); });
        CMBTIPORAZAO->setEnabled(false);
        FRACLIENTE->setEnabled(true);
        FRASELRAZAO->show();
        FRASELRAZAO->setEnabled(true);
        PCTSUBRAZAO->setEnabled(true);
        CMBRAZAOSOCIAL->setEnabled(true);
        LBLCRS_PRIV->show();
        LBLCMZ = QStringLiteral("0");
    } else if (k == QLatin1String("RAZAO")) {
        LBLIDtRS = idt;
        LBLCRS_PRIV->hide();
        LBLCRS_PRI = QStringLiteral("0");
        LBLCMZ = QStringLiteral("0");
    } else if (k == QLatin1String("MATRIZ")) {
        LBLIDtRS = idt;
        LBLCRS_PRI = QStringLiteral("0");
    } else if (k == QLatin1String("FILIAL") && perfil().filialSoEmpresa) {
        // A company like the other kinds: the class switch above is all.
    } else if (k == QLatin1String("FILIAL") && perfil().matrizFixa > 0) {
        // Every branch hangs on the one head office and carries its name;
        // with no head office stored yet the name is typed.
        LBLIDtRS = idt;
        if (!perfil().textos.rotuloFilial.isEmpty()) LBLMRAZAO->setText(perfil().textos.rotuloFilial);
        TELA_CHAMADORA = LBLFORMULARIO;
        LBLPROCESSO = QStringLiteral("INCLUIR_FILIAL");
        if (perfil().nivelNaFilial) LBLNIVELATUAL = LBLPROCESSO;
        MODO_TELA_SALVO = LBLPROCESSO;
        LBLCMZ = QString::number(perfil().matrizFixa);
        LBLMATRIZ = nomeDaMatriz(banco(QStringLiteral("KORVANDE")), perfil().tabela, perfil().matrizFixa);
        FRAMATRIZ->show();
        LBLMATRIZV->setText(LBLMATRIZ);
        LBLCMZV->setText(LBLCMZ);
        TXTNOMECLIENTE->setText(LBLMATRIZ);
        TXTNOMECLIENTE->setEnabled(LBLMATRIZ.isEmpty());
        LBLCRS_PRI = QStringLiteral("0");
    } else if (k == QLatin1String("FILIAL")) {
        LBLIDtRS = idt;
        if (!perfil().textos.rotuloFilial.isEmpty()) LBLMRAZAO->setText(perfil().textos.rotuloFilial);
        TELA_CHAMADORA = LBLFORMULARIO;
        LBLPROCESSO = QStringLiteral("INCLUIR_FILIAL");
        if (perfil().nivelNaFilial) LBLNIVELATUAL = LBLPROCESSO;
        MODO_TELA_SALVO = LBLPROCESSO;
        if (perfil().seletorFilial) abrirSeletorFilial(LBLFORMULARIO, LBLPROCESSO, {LBLIDtRS, LBLCRS, LBLMATRIZ});
        FRAMATRIZ->show();
        LBLMATRIZV->setText(LBLMATRIZ);
        LBLCMZV->setText(LBLCMZ);
        LBLCRS_PRI = QStringLiteral("0");
    }
    LBLCRS_PRIV->setText(LBLCRS_PRI);
    LBLCRSVISIVEL->setText(LBLCRS);
}

void TelaEntidade::CMBTIPORAZAO_Click() {
    if (CMBTIPORAZAO->currentText().isEmpty()) return;
    const QString antes = LBLIDtRSPRI;
    LBLIDtRSPRI = QString::number(servicos::BUSCAR_CODIGO(CMBTIPORAZAO->currentText(), QStringLiteral("SIS_RS_IDTIPO"),
                                                          QStringLiteral("TIPO_RS"), QStringLiteral("IDtRS")));
    // A principal picked under another kind goes with its list: its key
    // would otherwise be kept as that of an entity of this kind. The same
    // kind chosen again, or a first choice, keeps what the record holds.
    if (!antes.isEmpty() && antes != LBLIDtRSPRI)
        for (QString *s : {&LBLCRS_PRI, &LBLCMZPRI, &LBLIDcRSPRI, &LBLRAZAOPRINCIPAL}) s->clear();
    servicos::CARREGAR_COMBO_RAZAO(CMBRAZAOSOCIAL, CMBTIPORAZAO->currentText());
    CMBRAZAOSOCIAL->setCurrentIndex(-1);
}

void TelaEntidade::CMBRAZAOSOCIAL_Click() {
    const QString nome = CMBRAZAOSOCIAL->currentText();
    if (nome.isEmpty()) {
        CMBRAZAOSOCIAL->setFocus();
        return;
    }
    const QString tipo = CMBTIPORAZAO->currentText();
    // The entry picked names its own row, also among clients of one name.
    LBLCRS_PRI = QString::number(servicos::BUSCAR_CRS_RAZAO(tipo, CMBRAZAOSOCIAL));
    LBLCRS_PRIV->setText(LBLCRS_PRI);
    LBLCMZPRI = QString::number(servicos::BUSCAR_CMZ_RAZAO(tipo, CMBRAZAOSOCIAL));
    LBLRAZAOPRINCIPAL = nome;
    LBLIDcRSPRI = QString::number(servicos::BUSCAR_IDCRS_RAZAO(tipo, CMBRAZAOSOCIAL));
    if (LBLIDcRSPRI.toInt() == 3) {
        TELA_CHAMADORA = LBLFORMULARIO;
        const QString modo = perfil().modoAoSeletorDoPrincipal ? LBLPROCESSO : QString();
        MODO_TELA_SALVO = modo;
        if (perfil().seletorDoPrincipalSemVolta)
            abrirSeletorFilial(LBLFORMULARIO, modo, {});
        else if (perfil().seletorDoPrincipalNoRegistro)
            abrirSeletorFilial(LBLFORMULARIO, modo, {LBLIDtRS, LBLCRS, LBLMATRIZ});
        else
            abrirSeletorFilial(LBLFORMULARIO, modo, {LBLIDtRSPRI, LBLCRS_PRI, LBLRAZAOPRINCIPAL});
    }
}

void TelaEntidade::CMBESPECIE_Click() {
    if (CMBESPECIE->currentText().isEmpty()) return;
    LBLIDeRS = QString::number(
        perfil().especieECampoPeloNome || perfil().especiePeloNome
            ? servicos::BUSCAR_CODIGO(CMBESPECIE->currentText(), perfil().tabelaEspecie, QStringLiteral("ESPECIE_RS"),
                                      QStringLiteral("IDeRS"))
            : apoio::codigoDoNomeEscolhido(CMBESPECIE, perfil().tabelaEspecie, QStringLiteral("ESPECIE_RS"),
                                           QStringLiteral("IDeRS")));
    m_especieDoCodigo = CMBESPECIE->currentText();
    classePelaEspecie();
}

// A member whose species decides the class: a company for the species
// listed, a person for any other. The class combo is locked, and the
// documents of the class left are not saved (paraRegistro, escrever).
void TelaEntidade::classePelaEspecie() {
    const PerfilCadastro &p = perfil();
    if (p.politicaClasse != PoliticaClasse::PorEspecie) return;
    CMBCLASSE->clear();
    CMBCLASSE->addItems({QStringLiteral("PESSOA FISICA"), QStringLiteral("PESSOA JURIDICA")});
    CMBCLASSE->setCurrentText(p.especiesEmpresa.contains(LBLIDeRS.toInt()) ? QStringLiteral("PESSOA JURIDICA")
                                                                           : QStringLiteral("PESSOA FISICA"));
    CMBCLASSE->setEnabled(false);
    rotina("CmbClasse_Click", [this] { CmbClasse_Click(); });
    // A person's indicator 2 does not pass to the company it became: the
    // company's indicator is chosen anew.
    if (empresa() && CMBINDICADORIE->currentText().isEmpty()) LBLCODIDIE.clear();
}

void TelaEntidade::FRACLIENTE_DragDrop() {
    const TextosCadastro &x = perfil().textos;
    if (x.avisoSoltar.isEmpty()) return;
    const QString texto = x.soltarComOperacao.isEmpty() ? perfil().operacoes.textoIncluir : x.soltarComOperacao;
    const bool naOperacao = x.soltarComProcesso ? LBLPSE == QString::number(x.soltarComProcesso)
                                                : !texto.isEmpty() && CMBSEL->currentText() == texto;
    if (naOperacao) MsgBox(x.avisoSoltar);
}

void TelaEntidade::BTCONFIRMAR_RS_Click() {
    FRACLIENTEPRINCIPAL->show();
    FRASELRAZAO->hide();
    LBLRAZAOPRINCIPAL = CMBRAZAOSOCIAL->currentText();
    LBLRAZAOPRINCIPALV->setText(LBLRAZAOPRINCIPAL);
}

void TelaEntidade::guardarPrincipal() {
    m_principalGuardado = {LBLIDtRSPRI, LBLCRS_PRI, LBLCMZPRI, LBLIDcRSPRI, LBLRAZAOPRINCIPAL};
}

void TelaEntidade::BTCANCELAR_RS_Click() {
    FRASELRAZAO->hide();
    FRACLIENTEPRINCIPAL->hide();
    FRACLIENTE->setEnabled(true);
    // A cancelled selection picks nothing: the record keeps the principal it
    // had when the selection opened (none on a new record); what was picked
    // in it would otherwise be saved as the principal, hidden from view.
    if (perfil().cancelarPrincipalDesfaz && m_principalGuardado.size() == 5) {
        LBLIDtRSPRI = m_principalGuardado[0];
        LBLCRS_PRI = m_principalGuardado[1];
        LBLCMZPRI = m_principalGuardado[2];
        LBLIDcRSPRI = m_principalGuardado[3];
        LBLRAZAOPRINCIPAL = m_principalGuardado[4];
        LBLRAZAOPRINCIPALV->setText(LBLRAZAOPRINCIPAL);
        LBLCRS_PRIV->setText(LBLCRS_PRI);
    }
}

void TelaEntidade::OPTIE_Click() {
    TXTIE->setEnabled(true);
    TXTIE->clear();
    primeiroNaOrdem(TXTIE);
}

void TelaEntidade::OPTISENTO_Click() {
    TXTIE->setText(QStringLiteral("ISENTO"));
    TXTIE->setEnabled(false);
}

void TelaEntidade::CHKEND_ENTREGAIGUAL_Click() {
    if (!CHKEND_ENTREGAIGUAL) return;
    TABCADENDERECO->setTabVisible(1, !CHKEND_ENTREGAIGUAL->isChecked());
}

void TelaEntidade::CHKEND_FATIGUAL_Click() {
    if (CHKEND_FATIGUAL) TABCADENDERECO->setTabVisible(2, !CHKEND_FATIGUAL->isChecked()); }

void TelaEntidade::CMBATUACAO_Click() {
    const QString t = CMBATUACAO->currentText();
    if (t.isEmpty()) return;
    const QString antes = LBLcATUA;
    LBLcATUA = QString::number(
        perfil().especieECampoPeloNome
            ? servicos::BUSCAR_CODIGO(t, QStringLiteral("SIS_RS_ATUA"), QStringLiteral("NOME_ATUACAO"), QStringLiteral("cATUA"))
            : codigoEscolhidoOuPorNome(CMBATUACAO, QStringLiteral("SIS_RS_ATUA"), QStringLiteral("NOME_ATUACAO"),
                                       QStringLiteral("cATUA")));
    // An activity belongs to its field: another field lets go of the one
    // picked before, which its list no longer shows and the save would write.
    if (LBLcATUA != antes) LBLcATCOM.clear();
    // Each activity keeps its own code: one name may stand in several fields.
    servicos::CARREGAR_COMBO_FILTRO(CMBATIVIDADE, QStringLiteral("SIS_RS_ATUA_ATIVIDADE"), QStringLiteral("NOME_ATIVIDADE"),
                                    QStringLiteral("cATUA"), LBLcATUA, QStringLiteral("cATCOM"));
    CMBATIVIDADE->setCurrentIndex(-1);
    FRAATIVIDADE->show();
}

void TelaEntidade::CMBATIVIDADE_Click() {
    const QString t = CMBATIVIDADE->currentText();
    if (t.isEmpty()) return;
    // The list holds the activities of the field chosen, each item with its
    // own code: a name that another field also has keeps this field's row.
    LBLcATCOM = QString::number(codigoEscolhidoOuPorNome(CMBATIVIDADE, QStringLiteral("SIS_RS_ATUA_ATIVIDADE"),
                                                         QStringLiteral("NOME_ATIVIDADE"), QStringLiteral("cATCOM")));
}

// ---- Addresses, lists and sub-screens -----------------------------------

void TelaEntidade::MOSTRAR_CEP() {
    rotina("MOSTRAR_CEP", [this] {
        BlocoEndereco *e = endPrincipal;
        if (!e->MOSTRAR_CEP() || !perfil().focoAposCepNaDevolucao || !e->levaAoNumero || !e->levaAoNumero()) return;
        e->TXTNUMERO->setEnabled(true);
        e->TXTNUMERO->setFocus();
    });
}
void TelaEntidade::MOSTRAR_CEP_EE() { rotina("MOSTRAR_CEP_EE", [this] { endEntrega->MOSTRAR_CEP(); }); }
void TelaEntidade::MOSTRAR_CEP_EF() { rotina("MOSTRAR_CEP_EF", [this] { endFatura->MOSTRAR_CEP(); }); }

void TelaEntidade::AJUSTAR_GRIDCONTATO() {
    rotina("AJUSTAR_GRIDCONTATO", [this] { listas->AJUSTAR_GRIDCONTATO(); });
}
void TelaEntidade::CARREGAR_GRIDCONTATO() {
    rotina("CARREGAR_GRIDCONTATO", [this] { carregarContatos(); });
}
void TelaEntidade::carregarContatos() {
    if (!perfil().tipoNaCargaDosContatos.isEmpty()) LBLIDtRS = perfil().tipoNaCargaDosContatos;
    listas->CARREGAR_GRIDCONTATO();
}
void TelaEntidade::CARREGAR_GRIDFONE() {
    rotina("CARREGAR_GRIDFONE", [this] { listas->CARREGAR_GRIDFONE(); });
}
void TelaEntidade::CARREGAR_GRIDCOM() {
    rotina("CARREGAR_GRIDCOM", [this] { listas->CARREGAR_GRIDCOM(); });
}

namespace {
// Operation text and first mode handed to the phone and channel screens.
bool operacaoSub(const QString &sel, const QString &pse, const PerfilCadastro &p, const char *inclui, const char *mantem,
                 QString &selecao, QString &modo) {
    if (p.subtelasNoInicio) {
        modo = QStringLiteral("INICIAR");
        return true;
    }
    if (p.ehConsulta(sel, pse)) return false;
    if (p.ehInclusaoEscolhida(sel, pse)) {
        selecao = QString::fromUtf8(inclui);
        modo = QStringLiteral("INCLUIR");
    } else if (p.ehManutencao(sel, pse)) {
        selecao = QString::fromUtf8(mantem);
        modo = QStringLiteral("ALTERAR");
    }
    return true;
}
}  // namespace

void TelaEntidade::BTTELEFONE_Click() {
    QString selecao, modo;
    if (!operacaoSub(CMBSEL->currentText(), LBLPSE, perfil(), "IRS96-CADASTRAR IDFONE", "ERS96-MANUTENÇÃO IDFONE", selecao, modo))
        return;
    TELA_CHAMADORA = LBLFORMULARIO;
    abrirTelefones(LBLFORMULARIO, DonoSubcadastro::entidade(LBLIDtRS, LBLCRS, TXTNOMECLIENTE->text()), selecao, modo);
}

void TelaEntidade::BTCOMUNICACAO_Click() {
    QString selecao, modo;
    if (!operacaoSub(CMBSEL->currentText(), LBLPSE, perfil(), "CRS97-CADASTRAR IDCOM", "ERS97-MANUTENÇÃO IDCOM", selecao, modo))
        return;
    TELA_CHAMADORA = LBLFORMULARIO;
    abrirComunicacoes(LBLFORMULARIO, DonoSubcadastro::entidade(LBLIDtRS, LBLCRS, TXTNOMECLIENTE->text()), selecao, modo);
}

void TelaEntidade::BTCONTATO_Click() {
    TELA_CHAMADORA = LBLFORMULARIO;
    // The owner's name the contact register shows: the member's own box where it names one.
    const QString &nomeDono = perfil().campoDonoContato;
    const auto *dono = nomeDono.isEmpty() ? nullptr : findChild<QLineEdit *>(nomeDono);
    // The contact register finds in MODO_TELA_SALVO what the last opener
    // saved there: the button writes no mode of its own.
    abrirContatos(LBLFORMULARIO, LBLIDtRS, LBLCRS, (dono ? dono : TXTNOMECLIENTE)->text(), MODO_TELA_SALVO);
    if (perfil().contatosAoFecharOCadastro) CARREGAR_GRIDCONTATO();
}

}  // namespace korv
