// Display, check and save of a legal-entity record: the main row, the extra
// addresses of the address model and the fiscal participant, with the
// member's blocks at each step.
#include "core/alteracao.h"
#include "core/banco.h"
#include "core/globais.h"
#include "platform/dialogs.h"
#include "registers/common/apoio.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/common/campo_data.h"
#include "registers/common/tela_entidade.h"

#include <QComboBox>
#include <QDate>
#include <QTabWidget>
#include <QTime>

namespace korv {

namespace {

// The address chain of one address, as left joins from the alias of its row.
QString cadeia(const QString &linha, const QString &s) {
    return QStringLiteral(
               " LEFT JOIN ZTR_CEP C%1 ON C%1.IDcep = %2.IDcep LEFT JOIN ZTR_COMPLEMENTO D%1 ON D%1.CCE = %2.CCE "
               "LEFT JOIN ZTR_LOGRADOURO W%1 ON W%1.CLG = C%1.CLG LEFT JOIN ZTR_BAIRRO B%1 ON B%1.cBAIRRO = C%1.cBAIRRO "
               "LEFT JOIN ZTR_REGIAO R%1 ON R%1.cREGIAO = B%1.cREGIAO LEFT JOIN ZTR_CIDADE S%1 ON S%1.cMun = B%1.cMun "
               "LEFT JOIN ZTR_UF F%1 ON F%1.cUF = S%1.cUF LEFT JOIN ZTR_PAIS P%1 ON P%1.cPAIS = F%1.cPAIS")
        .arg(s, linha);
}

QString colunas(const QString &linha, const QString &s, const QString &suf, bool idDaLinha) {
    return QStringLiteral(", C%1.CEP AS CEP%3, %4.IDcep AS IDcep%3, P%1.cPAIS AS cPAIS%3, P%1.PAIS AS PAIS%3, "
                          "F%1.cUF AS cUF%3, F%1.UF AS UF%3, F%1.ESTADO AS ESTADO%3, S%1.cMun AS cMun%3, "
                          "S%1.CIDADE AS CIDADE%3, B%1.cBAIRRO AS cBAIRRO%3, B%1.BAIRRO AS BAIRRO%3, "
                          "R%1.cREGIAO AS cREGIAO%3, R%1.REGIAO AS REGIAO%3, W%1.CLG AS CLG%3, "
                          "W%1.LOGRADOURO AS LOGRADOURO%3, C%1.ENDERECO AS ENDERECO%3, %2.NUMERO AS NUMERO%3, "
                          "%2.CCE AS CCE%3, D%1.NOME_CCE AS NOME_CCE%3, %2.COMPLEMENTO AS COMPLEMENTO%3")
        .arg(s, linha, suf, idDaLinha ? linha : QStringLiteral("C") + s);
}

// A species' name that the combo's list no longer offers (a species taken
// out of use) still shows as the combo's text.
void textoForaDaLista(QComboBox *c, const QString &texto) {
    if (c->isEditable()) {
        c->setCurrentIndex(-1);
        c->setEditText(texto);
    } else {
        c->addItem(texto);
        c->setCurrentIndex(c->count() - 1);
    }
}

}  // namespace

// The display statement of the record keyed by the bound CRS.
QString TelaEntidade::selecaoDoRegistro() const {
    const PerfilCadastro &p = perfil();
    const QString ax = p.aliasAtividade;
    const bool livre = p.enderecoLivre();
    // A member without documents keeps no such columns, a typed address no condominium.
    const QString docs = p.semDocumentos()
                             ? QStringLiteral("NULL AS CLASSE, NULL AS indIEDest, NULL AS CNPJ, NULL AS IE, NULL AS CPF, "
                                              "NULL AS RG")
                             : QStringLiteral("A.CLASSE, A.indIEDest, A.CNPJ, A.IE, A.CPF, A.RG");
    QString sql = QStringLiteral(
                      "SELECT A.CRS, E.IDcRS, A.IDcRS AS IDcRS_LINHA, %5.IDtRS, E.CADASTRO, G.TIPO_RS, A.RAZAO_SOCIAL, A.NOME_FILIAL, A.CMZ, "
                      "A.FANTASIA, A.ETIQUETA, %3, A.TELEFONE, A.FAX, "
                      "A.EMAIL, A.CONTATO_PRINCIPAL, A.LOCAL_REFERENCIA, %4 AS COND, A.DT_EM, A.DT_ATUA, A.DT_UCTO, "
                      "%6.IDeRS AS IDeRS, %1 AS ESPECIE_RS, A.SPS, A.DT_NIVER, %2.cATUA, M.cATUA AS cATUA_TABELA, M.NOME_ATUACAO, "
                      "%2.cATCOM, N.cATCOM AS cATCOM_TABELA, N.NOME_ATIVIDADE")
                      .arg(p.tabelaEspecie.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("H.ESPECIE_RS"), ax, docs,
                           livre ? QStringLiteral("NULL") : QStringLiteral("A.COND"),
                           p.idtRSDaLinha ? QStringLiteral("A") : QStringLiteral("G"),
                           p.especieDaJuncao && !p.tabelaEspecie.isEmpty() ? QStringLiteral("H") : QStringLiteral("A"));
    sql += colunas(QStringLiteral("A"), QString(), QString(), false);
    const char *aliases[] = {"K", "L"}, *sufixos[] = {"_EE", "_EF"}, *cadeias[] = {"E", "F"};
    for (int i = 0; i < p.extras.size() && i < 2; ++i) {
        const QString k = QLatin1String(aliases[i]), suf = QLatin1String(sufixos[i]);
        sql += QStringLiteral(", A.%1 AS FLAG%2, %3.CNPJ AS CNPJ%2, %3.IE AS IE%2").arg(p.extras[i].colunaFlag, suf, k) +
               colunas(k, QLatin1String(cadeias[i]), suf, true);
    }
    for (BlocoCadastro *b : m_blocos) sql += b->blocoSelecao();
    sql += QStringLiteral(" FROM %1 A LEFT JOIN SIS_RS_IDCADASTRO E ON E.IDcRS = A.IDcRS "
                          "LEFT JOIN SIS_RS_IDTIPO G ON G.IDtRS = A.IDtRS")
               .arg(p.tabela);
    if (!p.tabelaEspecie.isEmpty()) sql += QStringLiteral(" LEFT JOIN %1 H ON H.IDeRS = A.IDeRS").arg(p.tabelaEspecie);
    // An address typed as text has no postal code: its country, street kind and complement kind are its own.
    if (p.enderecos == ModeloEndereco::TextoLivreComPais)
        sql += QStringLiteral(" LEFT JOIN ZTR_CEP C ON 1 = 0 LEFT JOIN ZTR_COMPLEMENTO D ON D.CCE = A.CCE "
                              "LEFT JOIN ZTR_LOGRADOURO W ON W.CLG = A.CLG LEFT JOIN ZTR_BAIRRO B ON 1 = 0 "
                              "LEFT JOIN ZTR_REGIAO R ON 1 = 0 LEFT JOIN ZTR_CIDADE S ON 1 = 0 "
                              "LEFT JOIN ZTR_UF F ON 1 = 0 LEFT JOIN ZTR_PAIS P ON P.cPAIS = A.cPAIS");
    else
        sql += cadeia(QStringLiteral("A"), QString());
    for (int i = 0; i < p.extras.size() && i < 2; ++i)
        sql += QStringLiteral(" LEFT JOIN %1 %2 ON %2.CRS = A.CRS").arg(p.extras[i].tabela, QLatin1String(aliases[i])) +
               cadeia(QLatin1String(aliases[i]), QLatin1String(cadeias[i]));
    sql += p.juncaoAtividade +
           QStringLiteral(" LEFT JOIN SIS_RS_ATUA M ON M.cATUA = %1.cATUA "
                          "LEFT JOIN SIS_RS_ATUA_ATIVIDADE N ON N.cATCOM = %1.cATCOM")
               .arg(ax);
    for (BlocoCadastro *b : m_blocos) sql += b->blocoJuncoes();
    // Only an active row: one another station deleted shows nothing.
    sql += QStringLiteral(" WHERE A.CRS = ? AND A.SIT_REG = 'E'");
    return sql;
}

void TelaEntidade::MOSTRAR_DADOS() {
    rotina("MOSTRAR_DADOS", [this] {
        const QString chave = LBLCRS;
        if (chave == QLatin1String("CODIGO") || chave.isEmpty()) return;
        const PerfilCadastro &p = perfil();
        // The screen is cleared first: nothing of the previous record stays
        // (but where the member's own rule leaves what the display does not
        // write as it was).
        const QString modo = LBLPROCESSO;
        if (p.limparAntesDeExibir) LIMPAR_CAMPOS();
        LBLCRS = chave;
        const char *sufixos[] = {"_EE", "_EF"};
        Recordset rs(&banco(QStringLiteral("KORVANDE")), selecaoDoRegistro(), {chave.toLongLong()});
        LBLPROCESSO = modo;
        // The record behind the display: a save changes it and writes what it holds.
        m_registro.carregar(p, chave.toLongLong());
        // No active row (another station deleted it): the screen holds no
        // record, so a save from it can write nothing over the deleted row.
        if (rs.EOF_()) {
            // Nothing of the record shown before stays under no key.
            if (!p.limparAntesDeExibir) {
                LIMPAR_CAMPOS();
                LBLPROCESSO = modo;
            }
            LBLCRS.clear();
            // Nor do its lists keep the rows of the record shown before it:
            // they are laid out empty (a call-back without a record still
            // changes nothing).
            listas->AJUSTAR_GRIDCONTATO();
            listas->AJUSTAR_GRIDFONE();
            listas->AJUSTAR_GRIDCOM();
            for (QLabel *l : {listas->LBLITGCONTATO, listas->LBLITGFONE, listas->LBLITGMEIOS}) l->hide();
        }
        if (!rs.EOF_()) {
            auto t = [&](const char *c) { return rs.texto(QString::fromLatin1(c)); };
            auto n = [&](const char *c) { return rs.nulo(QString::fromLatin1(c)); };
            LBLCRS = t("CRS");
            LBLCRSVISIVEL->setText(LBLCRS);
            LBLIDcRS = t(p.idcRSNaExibicao == PerfilCadastro::KindNaExibicao::DaLinha ? "IDcRS_LINHA" : "IDcRS");
            LBLIDtRS = p.tipoDoMembroNaExibicao ? QString::number(p.idtRS) : t("IDtRS");
            const QString cadastro = p.especieNoCadastro || p.especieTambemNoCadastro ? t("ESPECIE_RS") : t("CADASTRO");
            // A stored kind that the member's fixed list lacks (a head office
            // where the list holds only the branch) still shows its name; a
            // kind the table lacks shows none.
            if (!p.especieNoCadastro && !p.cadastrosFixos.isEmpty() && !cadastro.isEmpty() &&
                CMBCADASTRO->findText(cadastro) < 0)
                CMBCADASTRO->addItem(cadastro);
            // A kind its list lacks changes nothing, also where the combo
            // takes typed text (a member's own types fill it: the carrier's,
            // the administrator's).
            if (cadastro.isEmpty()) CMBCADASTRO->setCurrentIndex(-1);
            else if (const int i = CMBCADASTRO->findText(cadastro); i >= 0) CMBCADASTRO->setCurrentIndex(i);
            else if (p.especieNoCadastro || p.especieTambemNoCadastro || p.cadastroForaDaListaNoTexto)
                textoForaDaLista(CMBCADASTRO, cadastro);
            // A branch shows its branch name, where the member keeps one.
            const bool nomeFilial = p.nomeFilialNaExibicao && CMBCADASTRO->currentText() == QLatin1String("FILIAL") &&
                                    !p.colunasNaoGuardadas.contains(QStringLiteral("NOME_FILIAL"));
            TXTNOMECLIENTE->setText(nomeFilial ? t("NOME_FILIAL") : t("RAZAO_SOCIAL"));
            LBLCMZ = t("CMZ");
            LBLCMZV->setText(LBLCMZ);
            mostrarClasseEDocumentos(rs);
            // Addresses.
            using C = PerfilCadastro::ComplementoNaExibicao;
            auto como = [&](BlocoEndereco *b) {
                BlocoEndereco::Exibicao e;
                e.complemento = p.complementoNaExibicao == C::PorNome ? BlocoEndereco::Exibicao::PeloNome
                                : p.complementoNaExibicao == C::PorCodigoOuTexto ||
                                        (p.complementoNaExibicao == C::SoNaEntrega &&
                                         b->tipo() == BlocoEndereco::Tipo::Entrega)
                                    ? BlocoEndereco::Exibicao::PeloCodigoOuTexto
                                    : BlocoEndereco::Exibicao::Intocado;
                e.ieSoTexto = p.ieDaEntregaSoTexto;
                e.cidadeDaEntregaNulaZero = p.cidadeDaEntregaNulaZero;
                e.ruaSemNomeLimpaSempre = p.ruaSemNomeLimpaSempre;
                return e;
            };
            endPrincipal->preencherDoRegistro(rs, como(endPrincipal));
            // A typed address shows its boxes as the record holds them.
            if (endPrincipal->textoLivre()) endPrincipal->mostrarRegistro(m_registro.principal);
            if (!n("COND") && t("COND") != QLatin1String("0")) LBLCODCONDOMINIO = t("COND");
            QString *flags[] = {&LBLCADASTROENTREGA, &LBLCADASTROFATURA};
            for (int i = 0; i < p.extras.size() && i < 2; ++i) {
                const QString suf = QLatin1String(sufixos[i]);
                *flags[i] = rs.texto(QStringLiteral("FLAG") + suf);
                if (*flags[i] == QLatin1String("N")) {
                    extra(i)->preencherDoRegistro(rs, como(extra(i)));
                    if (i == 0) LBLCODCONDOMINIO = t("COND");
                }
            }
            // Contact.
            // The plain fields from the record, through their bindings.
            for (const Ligacao &l : ligacoes())
                if (!p.colunasNaoGuardadas.contains(l.coluna) && !p.colunasNaoExibidas.contains(l.coluna))
                    l.mostrar(m_registro.valor(l.coluna));
            if (!p.colunasNaoGuardadas.contains(p.colunaReferencia))
                TXTREFERENCIALOCALEND->setText(m_registro.texto(p.colunaReferencia));
            // A field of activity the table lacks shows no name, nor its
            // activity; its codes stay in the labels, so a save keeps them
            // (but where the member reads them from their tables: they are
            // then empty as their names, and an update, which compares with
            // what was shown, still leaves the stored codes).
            m_crsMostrado = LBLCRS.toLongLong();
            const char *atua = p.atuacaoDaJuncao ? "cATUA_TABELA" : "cATUA";
            if (!n(atua)) {
                LBLcATUA = t(atua);
                const bool conhecido = !n("cATUA_TABELA");
                if (conhecido) CMBATUACAO->setCurrentText(t("NOME_ATUACAO"));
                if (const char *atcom = p.atividadeDaJuncao ? "cATCOM_TABELA" : "cATCOM"; !n(atcom)) {
                    LBLcATCOM = t(atcom);
                    if (conhecido) {
                        CMBATIVIDADE->clear();
                        CMBATIVIDADE->addItem(t("NOME_ATIVIDADE"), LBLcATCOM.toLongLong());
                        CMBATIVIDADE->setCurrentText(t("NOME_ATIVIDADE"));
                    }
                }
            }
            m_atuaMostrada = LBLcATUA;
            m_atuaOculta = LBLcATUA.isEmpty() && !n("cATUA") ? rs.Fields(QStringLiteral("cATUA")) : QVariant();
            m_atcomOculta = LBLcATCOM.isEmpty() && !n("cATCOM") ? rs.Fields(QStringLiteral("cATCOM")) : QVariant();
            auto data = [&](const char *c) {
                return n(c) ? QString() : QDate::fromString(t(c), QStringLiteral("yyyy-MM-dd")).toString(QStringLiteral("dd/MM/yyyy"));
            };
            const bool semFormato = p.textos.datasDosRotulosSemFormato;
            LblDtCadastro->setText(semFormato ? t("DT_EM") : data("DT_EM"));
            if (p.textos.dataAtualizadaExibida) LblDtAtualizacao->setText(semFormato ? t("DT_ATUA") : data("DT_ATUA"));
            LBLIDeRS = t("IDeRS");
            // No species, or one its table lacks: the combo shows none, whatever
            // it showed. A member with no species table keeps the text its
            // combo filler wrote.
            if (!p.tabelaEspecie.isEmpty()) {
                if (t("ESPECIE_RS").isEmpty()) CMBESPECIE->setCurrentIndex(-1);
                else if (const int i = CMBESPECIE->findText(t("ESPECIE_RS")); i >= 0) CMBESPECIE->setCurrentIndex(i);
                else textoForaDaLista(CMBESPECIE, t("ESPECIE_RS"));
            }
            m_especieDoCodigo = CMBESPECIE->currentText();
            if (!p.colunasNaoExibidas.contains(QStringLiteral("DT_UCTO"))) LBLDTULTIMOCONTATO->setText(data("DT_UCTO"));
            LBLSPS = t("SPS");
            for (BlocoCadastro *b : m_blocos) {
                b->blocoMostrarDados(rs);
                b->blocoDoRegistro(m_registro);
            }
        }
        rs.Close();
        // A status panel the screen never shows is not filled: no look-up.
        if (!FRAMOSTRA->isHidden()) MOSTRAR_STATUS_CLIENTE();
        // What the fields give for the record as shown: an alteration writes what differs from it.
        if (m_registro.carregado) m_registro.fixarMostrados(paraRegistro());
    });
}

// A code the display showed as none, its table lacking it, is not erased by
// an alteration of the record shown that picked no other field of activity:
// it is written back as stored.
QVariant TelaEntidade::codigoDaAtuacao() const {
    const bool mesmo = m_crsMostrado && LBLCRS.toLongLong() == m_crsMostrado && !perfil().ehInclusao(operacaoDaGravacao());
    if (mesmo && m_atuaOculta.isValid() && LBLcATUA == m_atuaMostrada) return m_atuaOculta;
    return numeroOuNulo(LBLcATUA);
}

QVariant TelaEntidade::codigoDaAtividade() const {
    const bool mesmo = m_crsMostrado && LBLCRS.toLongLong() == m_crsMostrado && !perfil().ehInclusao(operacaoDaGravacao());
    if (mesmo && m_atcomOculta.isValid() && LBLcATUA == m_atuaMostrada && LBLcATCOM.isEmpty()) return m_atcomOculta;
    return numeroOuNulo(LBLcATCOM);
}

// The class, the IE indicator and the documents of the row on display.
void TelaEntidade::mostrarClasseEDocumentos(Recordset &rs) {
    const PerfilCadastro &p = perfil();
    auto t = [&](const char *c) { return rs.texto(QString::fromLatin1(c)); };
    auto n = [&](const char *c) { return rs.nulo(QString::fromLatin1(c)); };
    // A row saved without a class (by another program) is of the member's own, when it has one.
    // A member whose display reads neither the class nor the indicator shows its own class.
    const bool soInclusao = p.classeEIndicadorSoNaInclusao;
    const QString classe = soInclusao || p.classeNovaNaExibicao ? p.classeNova.mid(7, 1)
                           : n("CLASSE")                       ? p.classeFixa()
                                                               : t("CLASSE");
    const QString classeDaLista = CMBCLASSE->currentText();
    CMBCLASSE->clear();
    CMBCLASSE->addItems(p.classes);
    CMBINDICADORIE->clear();
    CMBINDICADORIE->addItems({QStringLiteral("1-CONTRIBUINTE DO ICMS"), QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS"),
                              QStringLiteral("9-NÃO CONTRIBUINTE - PODE OU NAO TER IE")});
    CMBCLASSE->setCurrentIndex(-1);
    CMBINDICADORIE->setCurrentIndex(-1);
    for (QWidget *w : std::initializer_list<QWidget *>{LBLMCPFCNPJ, LBLMRGIE, MSKCNPJ, TXTIE, MSKCPF, TXTRG})
        w->hide();
    const auto escrever = [&](const QString &texto) {
        if (p.classeEscritaNaExibicao && CMBCLASSE->findText(texto) < 0) CMBCLASSE->addItem(texto);
        CMBCLASSE->setCurrentText(texto);
    };
    if (classe == QLatin1String("F")) {
        escrever(QStringLiteral("PESSOA FISICA"));
        LBLMCPFCNPJ->setText(QStringLiteral("CPF:"));
        LBLMRGIE->setText(QStringLiteral("R.G.:"));
        for (QWidget *w : std::initializer_list<QWidget *>{LBLMCPFCNPJ, LBLMRGIE, MSKCPF, TXTRG}) w->show();
        // The person's layout writes the exempt indicator; a stored one of the
        // three texts then takes its place, another number keeps that text.
        if (p.indicadorIsentoDaPessoaNaExibicao && !n("indIEDest"))
            CMBINDICADORIE->setCurrentText(QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS"));
    } else if (classe == QLatin1String("J")) {
        CMBCLASSE->setCurrentText(QStringLiteral("PESSOA JURIDICA"));
        LBLMCPFCNPJ->setText(QStringLiteral("CNPJ:"));
        LBLMRGIE->setText(p.textos.rotuloIEExibido);
        for (QWidget *w : std::initializer_list<QWidget *>{LBLMCPFCNPJ, LBLMRGIE, MSKCNPJ, TXTIE}) w->show();
    } else if (classe == QLatin1String("E")) {
        CMBCLASSE->setCurrentText(QStringLiteral("ESTRANGEIRO"));
    } else if (p.classeEscritaNaExibicao && !classeDaLista.isEmpty()) {
        escrever(classeDaLista);
    }
    if (p.classeRefeitaNaExibicao) rotina("CmbClasse_Click", [this] { CmbClasse_Click(); });
    if (!soInclusao && !n("indIEDest")) {
        LBLCODIDIE = t("indIEDest");
        CMBINDICADORIE->show();
        const int i = LBLCODIDIE.toInt();
        if (i == 1) CMBINDICADORIE->setCurrentText(QStringLiteral("1-CONTRIBUINTE DO ICMS"));
        else if (i == 2) CMBINDICADORIE->setCurrentText(QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS"));
        else if (i == 9) CMBINDICADORIE->setCurrentText(QStringLiteral("9-NÃO CONTRIBUINTE - PODE OU NAO TER IE"));
    } else if (!soInclusao) {
        LBLCODIDIE.clear();
        // No stored indicator: none shows, whatever the person's layout wrote.
        if (p.indicadorIsentoDaPessoaNaExibicao) CMBINDICADORIE->setCurrentIndex(-1);
    }
    if (classe == QLatin1String("J")) {
        if (p.opcoesIEVisiveisNaExibicao) {
            OPTISENTO->setVisible(p.opcoesIEDaEmpresa);
            OPTIE->setVisible(p.opcoesIEDaEmpresa);
        }
        MSKCNPJ->setMaskText(t("CNPJ").isEmpty() ? MSKCNPJ->textoVazio() : t("CNPJ"));
        const bool soMarca = p.opcaoIESoMarcadaNaExibicao;
        if (t("IE") == QLatin1String("ISENTO")) {
            OPTISENTO->setChecked(true);
            if (soMarca) TXTIE->setText(t("IE"));
            else OPTISENTO_Click();
        } else {
            OPTIE->setChecked(true);
            if (!soMarca && p.opcaoIEPeloCliqueNaExibicao) OPTIE_Click();
            else if (!soMarca) TXTIE->setEnabled(true);
            TXTIE->setText(t("IE"));
        }
    } else {
        OPTISENTO->hide();
        OPTIE->hide();
        MSKCPF->setMaskText(t("CPF").isEmpty() ? MSKCPF->textoVazio() : t("CPF"));
        TXTRG->setText(t("RG"));
    }
}

void TelaEntidade::MOSTRAR_STATUS_CLIENTE() {
    rotina("MOSTRAR_STATUS_CLIENTE", [this] { FRAMOSTRA->mostrar(LBLSPS); });
}

// ---- Check before saving -------------------------------------------------

bool TelaEntidade::falha(QWidget *foco, int aba, int abaEnd) {
    if (aba >= 0) TABGERAL->setTab(aba);
    if (abaEnd >= 0) TABCADENDERECO->setTab(abaEnd);
    // Focus never goes to a disabled box. The pages that hold the field come
    // to the front with it: a focus on a page behind would swallow what is
    // typed next unseen.
    focarNaSuaPagina(foco);
    FLAG_CONSISTE = QStringLiteral("VER");
    return true;
}

void TelaEntidade::focarNaSuaPagina(QWidget *foco) {
    if (!foco || !foco->isEnabled()) return;
    for (QWidget *w = foco; w && w != this; w = w->parentWidget())
        if (auto *abas = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            if (const int i = abas->indexOf(w); i >= 0 && abas->isTabVisible(i)) abas->setCurrentIndex(i);
    foco->setFocus();
}

// The field a failed check names: a box of the identity frame, of a
// member's block (by object name) or of one of the addresses.
QWidget *TelaEntidade::campo(const QString &nome, int endereco) const {
    if (endereco >= 0) {
        BlocoEndereco *e = endereco == 0 ? endPrincipal : extra(endereco - 1);
        if (!e) return nullptr;
        const QHash<QString, QWidget *> campos{{QStringLiteral("MSKCEP"), e->MSKCEP},
                                               {QStringLiteral("TXTNUMERO"), e->TXTNUMERO},
                                               {QStringLiteral("CMBCOMPLEMENTO"), e->CMBCOMPLEMENTO},
                                               {QStringLiteral("TXTCOMPLEMENTO"), e->TXTCOMPLEMENTO},
                                               {QStringLiteral("MSKCNPJ"), e->MSKCNPJ},
                                               {QStringLiteral("TXTIE"), e->TXTIE},
                                               {QStringLiteral("CMBPAIS"), e->CMBPAIS}};
        return campos.value(nome);
    }
    const QHash<QString, QWidget *> campos{
        {QStringLiteral("CMBCADASTRO"), CMBCADASTRO}, {QStringLiteral("TXTNOMECLIENTE"), TXTNOMECLIENTE},
        {QStringLiteral("TXTFANTASIA"), TXTFANTASIA}, {QStringLiteral("TXTETIQUETA"), TXTETIQUETA},
        {QStringLiteral("CMBCLASSE"), CMBCLASSE},     {QStringLiteral("MSKCNPJ"), MSKCNPJ},
        {QStringLiteral("TXTIE"), TXTIE},             {QStringLiteral("MSKCPF"), MSKCPF},
        {QStringLiteral("TXTRG"), TXTRG},             {QStringLiteral("CMBINDICADORIE"), CMBINDICADORIE}};
    if (QWidget *w = campos.value(nome)) return w;
    return nome.isEmpty() ? nullptr : findChild<QWidget *>(nome);
}

// The plain fields, each bound both ways to its column. The trade name is stored whole.
QVector<TelaEntidade::Ligacao> TelaEntidade::ligacoes() const {
    auto caixa = [](const char *coluna, QLineEdit *w) {
        return Ligacao{QString::fromLatin1(coluna), [w] { return textoOuNulo(w->text()); },
                       [w](const QVariant &v) { w->setText(v.toString()); }, w->objectName()};
    };
    auto mascara = [](const char *coluna, MaskEdBox *m) {
        return Ligacao{QString::fromLatin1(coluna), [m] { return QVariant(m->Text()); },
                       [m](const QVariant &v) { m->setMaskText(v.isNull() ? m->textoVazio() : v.toString()); },
                       m->objectName()};
    };
    MaskEdBox *niver = MSKNIVER;
    return QVector<Ligacao>{caixa("FANTASIA", TXTFANTASIA),
            caixa("ETIQUETA", TXTETIQUETA),
            mascara("TELEFONE", MSKTELEFONE),
            mascara("FAX", MSKFAX),
            caixa("EMAIL", TXTEMAIL),
            caixa("CONTATO_PRINCIPAL", TXTCONTATOPRINCIPAL),
            {QStringLiteral("DT_NIVER"),
             [niver] {
                 const QDate d = QDate::fromString(niver->Text(), QStringLiteral("dd/MM/yyyy"));
                 return niver->Text() == niver->textoVazio() || !d.isValid() ? QVariant() : QVariant(d);
             },
             [niver](const QVariant &v) {
                 niver->setMaskText(v.isNull() ? niver->textoVazio()
                                               : QDate::fromString(textoValor(v).left(10), QStringLiteral("yyyy-MM-dd"))
                                                     .toString(QStringLiteral("dd/MM/yyyy")));
             },
             niver->objectName()}} +
           m_ligacoesProprias;
}

void TelaEntidade::ligarCampo(const QString &coluna, QLineEdit *caixa) {
    m_ligacoesProprias << Ligacao{coluna, [caixa] { return textoOuNulo(caixa->text()); },
                                  [caixa](const QVariant &v) { caixa->setText(v.toString()); }, caixa->objectName()};
}

void TelaEntidade::ligarData(const QString &coluna, MaskEdBox *data) {
    m_ligacoesProprias << Ligacao{coluna, [data] { return dataOuNulo(data); }, [data](const QVariant &v) { mostrarData(data, v); },
                                  data->objectName()};
}

// The bindings: every field of the screen into the record that the display loaded.
RegistroEntidade TelaEntidade::paraRegistro() {
    const PerfilCadastro &p = perfil();
    RegistroEntidade r = m_registro;
    r.crs = LBLCRS.toLongLong();
    r.cadastroEmBranco = CMBCADASTRO->currentText().isEmpty();
    r.isentoEscolhido = OPTISENTO->isChecked();
    // A member whose every class keeps the company's documents reads no person's.
    const bool pessoa = CMBCLASSE->currentText() == QLatin1String("PESSOA FISICA") && !p.documentosDaEmpresaEmTodaClasse;
    const bool pj = empresa() || (p.documentosDeEmpresaSalvoPessoa && !pessoa) || p.documentosDaEmpresaEmTodaClasse;
    // A document that may stay empty is stored as null while its box shows
    // the blank mask, unless the member keeps the mask.
    auto documento = [&p](MaskEdBox *m) {
        return !p.documentosObrigatorios && !p.documentoVazioComMascara && m->Text() == m->textoVazio()
                   ? QVariant()
                   : QVariant(m->Text());
    };
    const struct {
        const char *coluna;
        QVariant valor;
        bool naAlteracao;
    } ligacoes[] = {
        // A member whose kind is fixed keeps its code whatever the locked combo shows.
        {"IDcRS",
         CMBCADASTRO->currentText().isEmpty() && !p.idcRSFixo && p.idcRSNaVerificacao.isEmpty() ? QVariant()
                                                                                                 : numeroOuNulo(LBLIDcRS),
         false},
        {"IDtRS", numeroOuNulo(LBLIDtRS), false},
        // A species key the display showed as none, because no species row
        // has it, is not erased by an alteration that did not pick one.
        {"IDeRS",
         LBLIDeRS.isEmpty() && p.especieDaJuncao && r.crs && !p.ehInclusao(operacaoDaGravacao())
             ? m_registro.valor(QStringLiteral("IDeRS"))
             : numeroOuNulo(LBLIDeRS),
         true},
        {"RAZAO_SOCIAL", textoOuNulo(TXTNOMECLIENTE->text()), true},
        {"NOME_FILIAL", LBLIDcRS.toInt() == 4 ? textoOuNulo(TXTNOMECLIENTE->text()) : QVariant(), p.nomeFilialNaAlteracao},
        {"CMZ", numeroOuNulo(LBLCMZ), true},
        {"COND", numeroOuNulo(LBLCODCONDOMINIO), true},
        {"CLASSE", textoOuNulo(CMBCLASSE->currentText().mid(7, 1)), true},
        // A foreign entity carries no document, unless its member stores the company's.
        {"CNPJ", pj ? documento(MSKCNPJ) : QVariant(), true},
        {"CPF", pessoa ? documento(MSKCPF) : QVariant(), true},
        {"IE", pj ? textoOuNulo(TXTIE->text()) : QVariant(), true},
        {"RG", pessoa ? textoOuNulo(TXTRG->text()) : QVariant(), true},
        {"indIEDest", numeroOuNulo(LBLCODIDIE), !p.indicadorSoNaInclusao},
    };
    for (const auto &l : ligacoes) {
        // A member without documents has neither the class nor the document columns (nor a condominium of the postal chain).
        const QString coluna = QString::fromLatin1(l.coluna);
        // A column the member neither shows nor saves stays as stored.
        if (p.colunasNaoGuardadas.contains(coluna)) continue;
        const bool doc = coluna == QLatin1String("CLASSE") || coluna == QLatin1String("CNPJ") ||
                         coluna == QLatin1String("CPF") || coluna == QLatin1String("IE") || coluna == QLatin1String("RG") ||
                         coluna == QLatin1String("indIEDest");
        if ((doc && p.semDocumentos()) || (coluna == QLatin1String("COND") && p.enderecoLivre())) continue;
        // A member without the IE indicator neither writes nor clears it.
        if (coluna == QLatin1String("indIEDest") && !p.indicadorIE) continue;
        // A member of one class has no box for the other class's documents:
        // its update leaves them, and the class, as stored.
        const QString fixa = p.classeFixa();
        if (!fixa.isEmpty()) {
            const bool daOutra = fixa == QLatin1String("J")
                                     ? coluna == QLatin1String("CPF") || coluna == QLatin1String("RG")
                                     : coluna == QLatin1String("CNPJ") || coluna == QLatin1String("IE");
            if (daOutra) continue;
            if (coluna == QLatin1String("CLASSE")) {
                r.definir(coluna, fixa, false);
                continue;
            }
        }
        const bool soInclusao = p.classeEIndicadorSoNaInclusao &&
                                (coluna == QLatin1String("CLASSE") || coluna == QLatin1String("indIEDest"));
        r.definir(coluna, l.valor, l.naAlteracao && !soInclusao);
    }
    for (const Ligacao &l : this->ligacoes())
        if (!p.colunasNaoGuardadas.contains(l.coluna)) r.definir(l.coluna, l.ler());
    if (p.referenciaNaGravacao && !p.colunasNaoGuardadas.contains(p.colunaReferencia))
        r.definir(p.colunaReferencia, textoOuNulo(TXTREFERENCIALOCALEND->text()));
    auto endereco = [](BlocoEndereco *b, EnderecoRegistro &e) {
        e.idCep = b->LBLIDcep;
        e.numero = b->TXTNUMERO->text();
        e.complemento = b->TXTCOMPLEMENTO->text();
        e.cce = b->LBLCCE;
        e.nomeComplemento = b->CMBCOMPLEMENTO->currentText();
        e.uf = b->LBLUF->text();
        e.cMun = b->LBLCMUN;
        e.cPais = b->LBLCPAIS;
        e.endereco = b->LBLENDERECO->text();
        e.bairro = b->LBLBAIRRO->text();
        if (b->MSKCNPJ) e.cnpj = b->MSKCNPJ->Text();
        if (b->TXTIE) e.ie = b->TXTIE->text();
        if (b->textoLivre()) {
            e.zip = b->TXTZIPCODE->text();
            e.endereco = b->TXTENDERECO->text();
            e.bairro = b->TXTBAIRRO->text();
            e.cidade = b->TXTCIDADE->text();
            e.pais = b->CMBPAIS->currentText();
        }
    };
    // A typed address is kept in the main row's own columns, written by the alteration too.
    if (endPrincipal->textoLivre()) {
        r.definir(QStringLiteral("ZIP_CODE"), textoOuNulo(endPrincipal->TXTZIPCODE->text()));
        r.definir(QStringLiteral("ENDERECO"), textoOuNulo(endPrincipal->TXTENDERECO->text()));
        r.definir(QStringLiteral("BAIRRO"), textoOuNulo(endPrincipal->TXTBAIRRO->text()));
        r.definir(QStringLiteral("CIDADE"), textoOuNulo(endPrincipal->TXTCIDADE->text()));
    }
    endereco(endPrincipal, r.principal);
    for (int i = 0; i < p.extras.size() && i < 2; ++i) {
        endereco(extra(i), r.extra(i));
        r.extra(i).igual = caixaIgual(i)->isChecked();
    }
    // The member's blocks: their own values, and the columns of the earlier hook.
    for (BlocoCadastro *b : m_blocos) {
        b->blocoParaRegistro(r);
        QVector<ColunaGravada> cols;
        b->blocoColunas(cols, p.ehInclusao(LBLPSE));
        for (const ColunaGravada &k : cols) r.definir(k.coluna, k.valor, k.naAlteracao);
    }
    return r;
}

// The operation a save works under. The operation box stays open while a
// record is altered: an option the screen does not switch on leaves the
// alteration in place with another process number, and its save would skip
// every check. It is still a change of the record shown, checked and written
// as the maintenance.
QString TelaEntidade::operacaoDaGravacao() const {
    const PerfilCadastro &p = perfil();
    const OperacoesCadastro &o = p.operacoes;
    const qint32 pse = LBLPSE.toInt();
    if (o.gravacaoPeloTexto)
        return QString::number(p.ehInclusaoEscolhida(CMBSEL->currentText(), LBLPSE) ? o.incluir : o.reparar);
    const bool outra = !o.validar.contains(pse) && !o.inclusao.contains(pse) && !p.ehManutencao(CMBSEL->currentText(), LBLPSE);
    if (o.reparar && outra && modoEh({"ALTERAR", "ALTERAR_FILIAL"})) return QString::number(o.reparar);
    return LBLPSE;
}

void TelaEntidade::CONSISTE() {
    FLAG_CONSISTE.clear();
    const PerfilCadastro &p = perfil();
    const QString pse = operacaoDaGravacao();
    if (pse.isEmpty()) return;
    // A species typed over the one the code was set for is the one saved,
    // as if picked (its class too): the code before never goes with another
    // name. An emptied box saves no species.
    if (p.listaDigitavel(CMBESPECIE->objectName()) && CMBESPECIE->currentText() != m_especieDoCodigo) {
        if (CMBESPECIE->currentText().isEmpty()) {
            LBLIDeRS.clear();
            m_especieDoCodigo.clear();
        } else {
            rotina("CMBESPECIE_Click", [this] { CMBESPECIE_Click(); });
        }
    }
    for (BlocoEndereco *b : {endPrincipal, endEntrega, endFatura})
        if (b) b->complementoDigitadoComoEscolha();
    if (!p.idcRSNaVerificacao.isEmpty()) LBLIDcRS = p.idcRSNaVerificacao;
    const FalhaRegistro f = paraRegistro().consistir(p, pse.toInt());
    // A record that reached the document checks is keyed "0" until saved,
    // where the member's chain does so.
    if (p.chaveZeroNaVerificacao && (!f || f.documento) && p.operacoes.validar.contains(pse.toInt()) && LBLCRS.isEmpty()) {
        LBLCRS = QStringLiteral("0");
        LBLCRSVISIVEL->setText(LBLCRS);
    }
    if (f) {
        // The screen shows the failed check: its message, its page and its field.
        using E = FalhaRegistro::Estilo;
        if (f.estilo == E::Aviso)
            MsgBox(f.mensagem, Botoes::Ok, Icone::Informacao, QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA KORVANDE AO USUARIO"));
        else if (f.estilo == E::Simples) MsgBox(f.mensagem);
        QWidget *w = campo(f.campo, f.endereco);
        if (f.endereco == 0 && w == endPrincipal->TXTNUMERO) w->setEnabled(true);
        // A field the check only puts first in the tab order keeps the focus away.
        if (f.soNaOrdem && w) {
            primeiroNaOrdem(w);
            w = nullptr;
        }
        falha(w, f.aba, f.subAba);
        return;
    }
    // A birthday that is no calendar date (31/02) would be stored as none:
    // it is refused with its box in front instead of being lost unseen.
    if (!MSKNIVER->isHidden() && MSKNIVER->Text() != MSKNIVER->textoVazio() && !apoio::dataValida(MSKNIVER->Text())) {
        MsgBox(QStringLiteral("DATA DE NASCIMENTO INVALIDA !"));
        falha(MSKNIVER, -1, -1);
        return;
    }
    if (!p.operacoes.validar.contains(pse.toInt())) return;
    for (BlocoCadastro *b : m_blocos)
        if (!b->blocoConsistir()) return;
}

// ---- Save ----------------------------------------------------------------

void TelaEntidade::GRAVAR() {
    const PerfilCadastro &p = perfil();
    // Where the member's save has a status step of its own, it names the
    // status to write before the row is written: the new record's status
    // under the include and the maintenance, else what the label held.
    if (p.rotinas.contains(QStringLiteral("DEFINIR_STATUS_NOVO")))
        rotina("DEFINIR_STATUS_NOVO", [&] {
            const qint32 n = LBLPSE.toInt();
            if (n == p.operacoes.incluir || n == p.operacoes.reparar) LBLSPS_NEW = QString::number(p.status.novo);
        });
    const QString pse = operacaoDaGravacao();
    const bool inclusao = p.ehInclusao(pse);
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    RegistroEntidade daTela = paraRegistro();
    if (inclusao) daTela.crs = 0;
    RegistroEntidade r;
    const QString crsAntes = LBLCRS;
    const QByteArray principal = p.nomeRecordado(QStringLiteral("GRAVAR")).toUtf8();
    // The whole save is one transaction; a failure leaves nothing half-written
    // and the screen as it was. Run again after a deadlock, it starts from
    // the record as the screen holds it.
    const bool feito = gravarNumaTransacao(c, p.numero(QStringLiteral("GRAVAR")), principal.constData(),
                                           [&](const EtapaGravacao &etapa) {
                                               r = daTela;
                                               LBLCRS = crsAntes;
                                               // An alteration of a record the display found
                                               // deleted: there is no row to write.
                                               if (!inclusao && r.crs == 0) throw AlteracaoRecusada({});
                                               r.escrever(c, p, pse.toInt(), etapa, LBLPSE.toInt());
                                               LBLCRS = QString::number(r.crs);
                                               for (BlocoCadastro *b : m_blocos) b->blocoGravar(c, inclusao, etapa);
                                           },
                                           [&] { LBLCRS = crsAntes; });
    if (!feito) {
        LBLCRSVISIVEL->setText(LBLCRS);
        return;
    }
    m_registro = r;
    LBLCRS = QString::number(r.crs);
    LBLCRSVISIVEL->setText(LBLCRS);
    LBLCMZ = r.texto(QStringLiteral("CMZ"));
    LBLSPS_NEW = r.texto(QStringLiteral("SPS"));
}

}  // namespace korv
